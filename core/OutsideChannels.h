#pragma once
// Channel rows that go to or come from other programs through the system clipboard, as the
// record operations of a bank page hand them to the program.
#include <functional>

#include "core/ChannelTable.h"

class OutsideChannels {
public:
    // The channels of `span` were copied.
    virtual void ChannelsCopied(ChannelSpan span) = 0;
    // Pastes what another program put on the clipboard at the channel `index`, asking
    // `mayOverwrite` first when it would overwrite channels in use; false when there is nothing
    // of the kind, so that the record clipboard pastes.
    virtual bool PasteChannels(int index, const std::function<bool()>& mayOverwrite) = 0;
    // Another program put channels on the clipboard.
    virtual bool HoldsChannels() const = 0;

protected:
    ~OutsideChannels() = default;
};
