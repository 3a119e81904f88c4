/*
 * Gives the entries a row's kind covers: empty for no kind, the row's bank for channels, the
 * aliases in use for MDC aliases, else the kind's fixed range.
 */
#include "model/RecordRange.h"

#include "model/BankQueries.h"
#include "model/RecordKinds.h"

RecordRange RangeOfRecords(const uint8_t* image, uint32_t kind, int bank)
{
    if (kind == RecordKind::None)
        return {};
    if (IsChannelKind(kind))
        return {BankFirst(image, bank), BankFirst(image, bank + 1) - 1};
    const RecordKindInfo& info = KindInfo(kind);
    if (kind == RecordKind::MdcAlias)
        return {info.first, AliasCount(image) - 1};
    return {info.first, info.last};
}
