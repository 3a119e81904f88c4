#pragma once
// The status line after a typed entry that was not stored as typed: the bound a value was held
// at, or why the entry was refused and what the cell keeps. The texts are the lines of
// "GI_AppMess_S_TypedSetting", "GI_AppMess_S_TypedRxFrequency" and "GI_AppMess_S_TypedTxFrequency",
// one per fit after TypedFit::Taken.
#include <string>

#include "model/TypedNumber.h"

class cmcGTex;

enum class TypedSubject { Setting, ReceiveFrequency, TransmitFrequency };

struct TypedEntry {
    TypedSubject subject = TypedSubject::Setting;
    TypedFit fit = TypedFit::Taken;
    std::string typed;    // the text as typed
    std::string value;    // as the cell shows it: the value stored, or the one kept
    std::string lowest;   // the range, as the cell shows its bounds
    std::string highest;
};

// The line for the entry; empty when it was taken as typed or nothing was typed.
std::string TypedEntryText(cmcGTex& texts, const TypedEntry& entry);

// Shows the entry's line in the status bar, a refusal as an alert.
void TellTypedEntry(const TypedEntry& entry);
