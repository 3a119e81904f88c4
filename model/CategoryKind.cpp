/*
 * Maps a cell category to the record kind its cells edit. Channel categories depend on the model
 * variant, and categories without records give RecordKind::None. Any other value stops the program
 * with its number in the message.
 */
#include "model/CategoryKind.h"

#include <cstdio>

#include "base/MessageBox.h"
#include "cells/CellIds.h"
#include "model/RecordKinds.h"

std::uint32_t RecordKindOfCategory(std::uint32_t category, int modelVariant)
{
    switch (category) {
    case CT_Mch:
    case CT_Mch_Check:
    case CT_Mch_Win:
    case CT_Mch_Pmr446:
    case CT_Mch_Win_Pmr446:
        // All five channel categories, the PMR446 ones included, share the model's channel kind.
        return ChannelKindOfModel(modelVariant);
    case CT_CEdit: return RecordKind::UserChar;
    case CT_DTMF: return RecordKind::Dtmf;
    case CT_Scan: return RecordKind::ScanList;
    case CT_CTone: return RecordKind::TonePair;
    case CT_RX_Code: return RecordKind::RxCode;
    case CT_TX_Code: return RecordKind::TxCode;
    case CT_2Tone_Code: return RecordKind::TwoTone;
    case CT_2ToneTX_Common: return RecordKind::TwoToneTxCommon;
    case CT_UserTone: return RecordKind::UserTone;
    case CT_BankOp: return RecordKind::Bank;
    case CT_MSK_IdGroup: return RecordKind::MskGroup;
    case CT_MSK_CallList: return RecordKind::MskCall;
    case CT_MSK_Msg_Status: return RecordKind::MskStatus;
    case CT_MSK_Msg_ShortTxt: return RecordKind::MskShortText;
    case CT_Dig_Msg_Status: return RecordKind::DigitalStatus;
    case CT_MDC_Alias: return RecordKind::MdcAlias;
    case CT_Null:
    case CT_PopupMenu:
    case CT_MSK_AdrRange:
    case CT_MSK_TimingErr:
    case CT_MSK_Cfg:
    case CT_ADJ:
    case CT_IOCheck:
    case CategoryNone:
        // CategoryNone is listed here, so it gives None rather than stopping the program.
        return RecordKind::None;
    default: {
        char text[64];
        std::snprintf(text, sizeof text, "Unknown Cell Category. (%d)", static_cast<int>(category));
        FatalStop(text);
    }
    }
}
