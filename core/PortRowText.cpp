#include "core/PortRowText.h"

#include "overlay/cmcGTex.h"

namespace {

// The overlay's text is not trusted as a format: each named field is replaced as text.
std::string Filled(std::string text, const std::string& field, const std::string& value)
{
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

} // namespace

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
    text = Filled(text, "%group%", diagnosis.group);
    if (diagnosis.holder) {
        text = Filled(text, "%name%", diagnosis.holder->name);
        text = Filled(text, "%pid%", std::to_string(diagnosis.holder->pid));
    }
    return text;
}

std::string SerialGrabberText(int grabber, cmcGTex& lang)
{
    return lang.Line("GI_AppInd_Opt_ComSel_Grabber", grabber);
}
