/*
 * Builds the port list's display strings. PortRowText joins the number, the optional name, the
 * path and the optional by-id link. PortProblemText and SerialGrabberText each pick a numbered
 * line of a language entry, and the problem text then has its placeholders filled.
 */
#include "core/PortRowText.h"

#include "base/FieldText.h"
#include "overlay/cmcGTex.h"

std::string PortRowText(const PortRow& row)
{
    std::string text = std::to_string(row.number) + ":";
    if (!row.name.empty())
        text += " " + row.name;
    text += " (" + row.path + ")";
    if (!row.byId.empty())
        text += " [" + row.byId + "]";
    return text;
}

std::string PortProblemText(const PortDiagnosis& diagnosis, cmcGTex& lang)
{
    std::string text = lang.Line("GI_AppInd_Opt_ComSel_Problem", static_cast<int>(diagnosis.problem));
    text = FillField(text, "%group%", diagnosis.group);
    // Without a holding process, the %name% and %pid% placeholders are left unfilled.
    if (diagnosis.holder) {
        text = FillField(text, "%name%", diagnosis.holder->name);
        text = FillField(text, "%pid%", std::to_string(diagnosis.holder->pid));
    }
    return text;
}

std::string SerialGrabberText(int grabber, cmcGTex& lang)
{
    return lang.Line("GI_AppInd_Opt_ComSel_Grabber", grabber);
}
