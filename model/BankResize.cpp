/*
 * Works out how far a bank may shrink or grow and applies a new size one channel at a time. Growth
 * inserts a blank entry at the bank's end, and shrinking removes its last entry. After each step
 * the size word is updated and the image packed again, so BankFirst and the pool counters are
 * current for the next step. Any step that reports a reset leads to one notice at the end.
 */
#include "model/BankResize.h"

#include <algorithm>

#include "model/BankQueries.h"
#include "model/EntryShifts.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/PoolCapacity.h"
#include "model/RecordService.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"

namespace {

constexpr uint8_t SpecialMarks = datCh::PriorityA | datCh::PriorityB | datCh::Emergency;

int RemovableTail(uint8_t* image, int bank, uint32_t channelKind)
{
    const int size = BankSize(image, bank);
    datCh channel(image);
    int count = 0;
    // Counts back from the bank's last channel and stops at the first one in use or carrying a
    // priority or emergency mark. The loop also stops after `size` channels or below index 0.
    for (int i = BankFirst(image, bank + 1) - 1; count < size && i >= 0; --i, ++count) {
        channel.LoadRecord(channelKind, i);
        if (channel.inUse || (channel.marks & SpecialMarks) != 0)
            break;
    }
    return count;
}

} // namespace

BankSizeLimits LimitsOfBank(uint8_t* image, int bank, uint32_t channelKind)
{
    const int size = BankSize(image, bank);
    const int free = MemMap::ChannelSlots - TotalChannels(image);
    const int removable = RemovableTail(image, bank, channelKind);
    const int room = std::max(LargestFit(image, channelKind, free), 0);
    return {removable, room, size - removable, size + room};
}

bool ResizeBank(RecordService& service, cmcEeprom& image, int modelType, int bank, int size)
{
    uint8_t* p = image.Data();
    uint8_t* blank = service.BlankImage().Data();
    const uint32_t kind = ChannelKindOfModel(modelType);
    // Packing first makes the pool counters current for the limits.
    Pack(image, modelType);
    const BankSizeLimits limits = LimitsOfBank(p, bank, kind);
    if (size > limits.largest) {
        service.ShowError("GI_AppMess_ChErr_Overflow");
        size = limits.largest;
    } else if (size < limits.smallest) {
        // A negative size always falls below the smallest, so it gets its own message before being
        // raised to the smallest size.
        service.ShowError(size < 0 ? "GI_AppMess_ChErr_NoCh" : "GI_AppMess_ChErr_NotBlank");
        size = limits.smallest;
    }
    const int before = BankSize(p, bank);
    bool reset = false;
    for (int now = before; now != size;) {
        const int end = BankFirst(p, bank + 1);
        if (now < size)
            reset = InsertEntry(p, blank, kind, end, MemMap::ChannelSlots) || reset;
        else
            reset = RemoveEntry(p, blank, kind, end - 1, MemMap::ChannelSlots) || reset;
        now += now < size ? 1 : -1;
        SetBankSize(p, bank, now);
        Pack(image, modelType);
    }
    if (reset)
        service.ShowNotice("GI_AppMess_MchSelSettingInit");
    // The comparison uses the size after limiting, so a request limited back to the old size
    // returns false.
    return size != before;
}
