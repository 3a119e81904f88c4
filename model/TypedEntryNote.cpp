/*
 * Builds and shows the status-line note for a typed entry. TypedEntryText picks the overlay line
 * for the subject and fit and fills its placeholders with trimmed texts. TellTypedEntry shows that
 * line, as an alert when the entry was refused.
 */
#include "model/TypedEntryNote.h"


#include "base/FieldText.h"
#include "base/Globals.h"
#include "model/CellEvents.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr std::size_t TypedShown = 24;  // characters of the typed text quoted back
constexpr const char* Blanks = " \t\r\n";

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string::npos)
        return {};
    // A last non-blank position exists once a first one does, so "  12 " gives "12".
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

const char* KeyOf(TypedSubject subject)
{
    switch (subject) {
    case TypedSubject::ReceiveFrequency: return "GI_AppMess_S_TypedRxFrequency";
    case TypedSubject::TransmitFrequency: return "GI_AppMess_S_TypedTxFrequency";
    case TypedSubject::Setting: break;
    }
    return "GI_AppMess_S_TypedSetting";
}

bool Refusal(TypedFit fit)
{
    // Every fit after LoweredToHighest counts as a refusal, so a fit added to the enum later
    // becomes an alert.
    return fit != TypedFit::Taken && fit != TypedFit::RaisedToLowest && fit != TypedFit::LoweredToHighest;
}

} // namespace

std::string TypedEntryText(cmcGTex& texts, const TypedEntry& entry)
{
    const std::string typed = Trimmed(entry.typed);
    // Blank typing produces no note, even for a refused entry.
    if (entry.fit == TypedFit::Taken || typed.empty())
        return {};
    std::string text = texts.Line(KeyOf(entry.subject), static_cast<int>(entry.fit) - 1);
    // Only the first 24 characters of a long typed text are quoted back.
    text = FillField(text, "%typed%", typed.substr(0, TypedShown));
    text = FillField(text, "%value%", Trimmed(entry.value));
    text = FillField(text, "%lowest%", Trimmed(entry.lowest));
    return FillField(text, "%highest%", Trimmed(entry.highest));
}

void TellTypedEntry(const TypedEntry& entry)
{
    const std::string text = TypedEntryText(Globals::Lang(), entry);
    if (text.empty())
        return;
    if (Refusal(entry.fit))
        ShowStatusAlert(text);
    else
        ShowStatusText(text);
}
