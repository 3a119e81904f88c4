/*
 * Turns an OpResult into message text and an icon according to its kind. Clone link and clone file
 * codes go to their error-text routines. The other kinds read the overlay body named by the key,
 * which is filled once for Filled results. ShowResult shows nothing when the text is empty.
 */
#include "core/ResultMessage.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "clone/CloneErrorText.h"
#include "clonefile/IcfResult.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

// The overlay's text is not trusted as a printf format: only its first "%s" is replaced.
std::string WithFill(std::string body, const std::string& fill)
{
    const size_t at = body.find("%s");
    // A body with no "%s" is returned unchanged, and a second "%s" stays literal.
    if (at != std::string::npos)
        body.replace(at, 2, fill);
    return body;
}

} // namespace

std::string ResultText(const OpResult& result)
{
    switch (result.kind) {
    case result::Kind::CloneLink:
        return CloneErrorText(result.code, CloneFailureContext(result.port));
    case result::Kind::CloneFile:
        return FileErrorText(result.code);
    case result::Kind::Refused:
    case result::Kind::Succeeded:
        return Globals::Lang().Body(result.key);
    case result::Kind::Filled:
        return WithFill(Globals::Lang().Body(result.key), result.fill);
    }
    // Reached only for a kind value outside the listed cases.
    return {};
}

unsigned ResultIcon(const OpResult& result)
{
    switch (result.kind) {
    case result::Kind::CloneFile:
        return mb::IconExclamation;
    case result::Kind::Succeeded:
        return mb::IconInformation;
    default:
        return mb::IconStop;
    }
}

void ShowResult(const OpResult& result)
{
    const std::string text = ResultText(result);
    if (!text.empty())
        ShowAppMessage(text, ResultIcon(result));
}
