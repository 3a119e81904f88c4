/*
 * Keeps one sorted table of cells that have no place in the memory image and answers requests for
 * them. The table is built at compile time from two lists: cells whose family is known and cells
 * that are only named. The lists are merged, sorted and checked for duplicates, so an entry costs
 * nothing at run time. IsUnplacedCell looks a cell up in the table, UnplacedCells hands out the
 * whole table, and ShowUnplacedCell fills a request with the not-available text. Nothing here
 * reads or writes the image, so an unplaced cell's value cannot change through these functions.
 */
#include "model/UnplacedCells.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "cells/CellIds.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"

namespace {

// The one place where a cell gets its location once its byte and bits are known: take it out
// of these lists and register it with its family.

// Cells whose family is known: only their byte and bits are not.
constexpr std::uint32_t WithoutPlace[] = {
    // memory channel rows
    CL_Mch_Scan_OnOff, CL_Mch_Scan_OnOff_Pmr, CL_Mch_Msk_Log, CL_Mch_Dig_ComID, CL_Mch_Dig_CC_R, CL_Mch_Dig_CC_T,
    // MSK signalling
    CL_Msk_AdrRange_CountryCode, CL_Msk_Msg_Status_SFunc,
    CL_Msk_TimingErr_NM, CL_Msk_TimingErr_NR, CL_Msk_TimingErr_BusyCheck, CL_Msk_TimingErr_LetAck,
    CL_Msk_TimingErr_LetCall, CL_Msk_Cfg_Enc_PreEmphasis, CL_Msk_Cfg_Enc_SyncvWord,
    CL_Msk_Cfg_Enc_PttSideTone, CL_Msk_Cfg_Dec_BeepRepeatTimer, CL_Msk_Cfg_Dec_MuteMskTone,
    CL_Msk_Cfg_Dec_ANI_Disp_Timer, CL_Msk_Cfg_Status_Send_PrioA, CL_Msk_Cfg_Status_Send_On,
    CL_Msk_Cfg_Status_Send_Off, CL_Msk_Cfg_Gps_Send_Base, CL_Msk_Cfg_Gps_Auto,
    CL_Msk_Cfg_Gps_TimeMarker, CL_Msk_Cfg_Gps_Send_Logoff, CL_Msk_Cfg_Gps_Send_Status,
    CL_Msk_Cfg_Gps_Send_Sdm, CL_Msk_Cfg_Gps_Send_Emer, CL_Msk_Cfg_Gps_Send_ManDown,
    CL_Msk_Cfg_Gps_Sentence, CL_Msk_Cfg_Etc_PttEnableAtConnect, CL_Msk_Presl_Dest_Id,
    CL_Msk_Presl_Common, CL_Msk_Presl_Sync, CL_Msk_Presl_Country, CL_Msk_Presl_Call_Let,
    CL_Msk_Presl_Ptt_Side,
    // digital timers
    CL_Dig_Tim_TxWait, CL_Dig_Tim_Free, CL_Dig_Tim_Tac, CL_Dig_Tim_Breakin, CL_Dig_Tim_Wakeup,
    CL_Dig_Tim_ND, CL_Dig_Tim_NR,
    // external ports
    CL_ExtPort_PortMode_IGSW, CL_ExtPort_PortMode_HORN, CL_ExtPort_PortMode_AFO,
    CL_ExtPort_PortMode_EPTT, CL_ExtPort_PortMode_SCI,
    // keys and display
    CL_KDisp_HangAct_Moni, CL_KDisp_HangAct_Scan, CL_KDisp_HangAct_PrioA,
    CL_KDisp_HangAct_ScanSuspend, CL_KDisp_OpeningText, CL_KDisp_OpeningBeep, CL_KDisp_RotarySel,
    CL_KDisp_ScrollTimer, CL_KDisp_RfPoSel, CL_KDisp_MrCode, CL_KDisp_PwrSW, CL_KDisp_PrioA_SwOn,
    CL_KDisp_PrioA_ClearDown,
    // set mode
    CL_SetM_SqlLev, CL_SetM_AFMinLev, CL_SetM_MicGain, CL_SetM_VoxOnOff, CL_SetM_VoxGain,
    CL_SetM_VoxDelay, CL_SetM_HornOut, CL_SetM_BATVDisp, CL_SetM_SigMoni, CL_SetM_Ringer,
    CL_SetM_Ringer2, CL_SetM_RingerTimer, CL_SetM_RingerLev, CL_SetM_CodeDisp, CL_SetM_LoneWorker,
    // set-mode items the user may change
    CL_USetM_Backlight, CL_USetM_BeepOn, CL_USetM_BeepLev, CL_USetM_SqlLev, CL_USetM_AfMinLev,
    CL_USetM_MicGain, CL_USetM_VoxOnOff, CL_USetM_VoxGain, CL_USetM_VoxDelay, CL_USetM_HornOut,
    CL_USetM_BATVDisp, CL_USetM_BERDisp, CL_USetM_SigMoni, CL_USetM_Ringer, CL_USetM_RingerLev,
    CL_USetM_LoneWorker, CL_USetM_StationarySens, CL_USetM_MotionSens,
    // common settings
    CL_Comm_IniSetModeAccess, CL_Comm_KeyChgModeAccess, CL_Comm_AllClearAccess,
    CL_Comm_SetModeAccess, CL_Comm_AtResetTimer_B, CL_Comm_InactiveTimer, CL_Comm_Tot_ID_Out,
    CL_Comm_Tot_Dtmf_ID_Out, CL_Comm_Tot_PenaltyTimer, CL_Comm_Tot_Beep,
    CL_Comm_LockoutPenaltyTimer, CL_Comm_LockoutOverride,
    CL_Comm_Ctcss_ToneBurst, CL_Comm_Ctcss_ReverseBurst, CL_Comm_Ctcss_RxAfFilt,
    CL_Comm_Ctcss_ChMuteCont, CL_Comm_Ctcss_Backup, CL_Comm_OptC_CmdType, CL_Comm_RS232C_Mode,
    CL_Comm_RS232C_Port, CL_Comm_Dig_Rs232c_Speed, CL_Comm_Dig_Rs232c_Mode,
    CL_Comm_Scrm_SyncCapture, CL_Comm_Scrm_TStartTiming, CL_Comm_PwrSave_Timer2,
    CL_Comm_ManDown_Timer, CL_Comm_ManDown_TS1, CL_Comm_ManDown_TS2, CL_Comm_ManDown_TS3,
    CL_Comm_ManDown_Sairen, CL_Comm_ManDown_ReCycle, CL_Comm_LowBatt1_Periods,
    CL_Comm_LowBatt2_Periods, CL_Comm_LowBatt1_TX_End, CL_Comm_LowBatt2_TX_End, CL_Comm_LowBatt1,
    CL_Comm_LowBatt2, CL_Comm_ChAnnounceOnOff, CL_Comm_ChAnnounceSet, CL_Comm_SmartRing_BeepTimer,
    CL_Comm_AllSelect, CL_Comm_TRDataOut, CL_Comm_Wide, CL_Comm_Middle, CL_Comm_FNarrow,
    CL_Comm_FNarrow_Change, CL_Comm_Sql_Tight_Ofs, CL_Comm_PTTSide, CL_Comm_PTTOver,
    CL_Comm_PTTwithRinger, CL_Comm_Msk_DosTimer, CL_Comm_Msk_CoastTimer, CL_Comm_Strv_TRDataOut,
    CL_Comm_Strv_PSW_Inhibit, CL_Comm_Strv_LCD_OFF, CL_Comm_Strv_LCD_OFF_Timer,
    CL_Comm_Strv_Text_ON, CL_Comm_Strv_Text, CL_Comm_Strv_Beep_ON, CL_Comm_Strv_DecAll,
    CL_Comm_Strv_RevAll,
    // emergency
    CL_Emer_LoneWorker_DetectionType, CL_Emer_LoneWorker_Timeout, CL_Emer_LoneWorker_PreAlarm,
    CL_Emer_LoneWorker_RepeatAlarm, CL_Emer_LoneWorker_Pttdelay, CL_Emer_Setting_MaxAlert,
    CL_Emer_Setting_Sql, CL_Emer_Setting_MicGain, CL_Emer_Setting_Silent, CL_Emer_Timer_Start,
    CL_Emer_Timer_TxTone, CL_Emer_Timer_AutoTx, CL_Emer_Timer_RxTone, CL_Emer_Timer_AutoRx,
    CL_Emer_Timer_Idle, CL_Emer_Signal_CodeEna, CL_Emer_Signal_CodeLong, CL_Emer_Signal_2TDec,
    CL_Emer_Signal_5TDec, CL_Emer_5T_Code_Mandown, CL_Emer_5T_Code_LoneWorker,
    CL_Emer_5T_Code_EmerKey, CL_Emer_VELT_Code_Mandown, CL_Emer_VELT_Code_LoneWorker,
    CL_Emer_VELT_Code_EmerKey,
    // expansion
    CL_Exp_Emer_SwOnTimer, CL_Exp_Emer_SwOffTimer, CL_Exp_Emer_StartRepeat, CL_Exp_Emer_Text,
    CL_Exp_RxExo_On, CL_Exp_RxExo_Delay,
    CL_Exp_DecExo_OffTimer, CL_Exp_DecExo_Cycle, CL_Exp_ExoInh_Igsw, CL_Exp_ExPttDelay,
    CL_Exp_ToneMuteExPtt, CL_Exp_Select_ExPttFtsw, CL_Exp_Ignition, CL_Exp_ClShift,
    CL_Exp_BattTypeChange, CL_Exp_PttSw,
    // DTMF
    CL_Dtmf_FirstTimer, CL_Dtmf_MarkTimer,
    // scan common
    CL_ScanComm_StopTimer, CL_ScanComm_StopTimerB, CL_ScanComm_ResumeTimer,
    CL_ScanComm_TalkBackTimer, CL_ScanComm_ScanTimer_Slow, CL_ScanComm_AutoChCall_PmrOnly,
    CL_ScanComm_BacklitatStopScan, CL_ScanComm_NuisanceDelete, CL_ScanComm_ModeDependentScan,
    CL_ScanComm_MonitorKeyAction, CL_ScanComm_TalkBackTimerBeep,
    // 2-tone
    CL_2T_NotoneTimer, CL_2T_GroupTimer, CL_2T_ExoTimer, CL_2T_BeepRepeatTimer, CL_2T_AutoTxTimer,
    CL_2T_CompareTone, CL_2T_Code_Type, CL_2TTx_Freq_1st, CL_2T_1st_Period, CL_2TTx_Freq_2nd,
    CL_2T_2nd_Period,
    // 5-tone receive
    CL_5TRx_LinkATimer, CL_5TRx_CompareDigit, CL_5TRx_IdDecodeTimer, CL_5TRx_ExoTimer,
    CL_5TRx_BeepRepeatTimer, CL_5TRx_AutoTxTimer, CL_5TRx_CompareTone,
    // 5-tone transmit
    CL_5TTx_LongToneTimer, CL_5TTx_LinkRTimer, CL_5TTx_Link1Timer, CL_5TTx_Link2Timer,
    CL_5TTx_LeadOutDelayTimer, CL_5TTx_AbcDecTimer, CL_5TTx_DispDigit, CL_5TTx_PTTCallIna,
    // user tones
    CL_UTone_NotoneTimer, CL_UTone_Length,
    // MDC signalling systems
    CL_Mdc_System_List_General, CL_Mdc_System_List_RadioChk, CL_Mdc_System_List_Emg,
    CL_Mdc_System_List_PttId, CL_Mdc_System_List_Stun, CL_Mdc_General_Initial_Tx_Delay,
    CL_Mdc_RadioChk_Rx, CL_Mdc_RadioChk_Ack_Delay, CL_Mdc_Emg_No_Disp, CL_Mdc_Emg_No_Polite,
    CL_Mdc_Emg_No_Impolite, CL_Mdc_Emg_Ignore_Other, CL_Mdc_Emg_Ack_Wait, CL_Mdc_Emg_Free_Wait,
    CL_Mdc_PttId_Rx, CL_Mdc_PttId_Tx, CL_Mdc_PttId_Pttid_Dwn, CL_Mdc_PttId_Pttid_Up,
    CL_Mdc_PttId_Rt_Beep, CL_Mdc_PttId_Cu_Beep, CL_Mdc_PttId_Pre_Time, CL_Mdc_PttId_Post_Time,
    CL_Mdc_Stun_Rx, CL_Mdc_Stun_Ack_Delay, CL_Mdc_Revive_Rx, CL_Mdc_Revive_Ack_Delay,
    CL_Mdc_General_Tx_Sync_Retry, CL_Mdc_General_DOS_Time, CL_Mdc_General_Coast_Time,
    CL_Mdc_General_Mute_MSK, CL_Mdc_General_Tones_Req, CL_Mdc_Emg_Cycle_Delay,
    CL_Mdc_Emg_Open_Mic_Duration, CL_Mdc_Emg_No_Cycles, CL_Mdc_System_List_Revive,
    CL_Mdc_Emg_EXO_Out,
};

// Cells that are only named: neither what they do nor where they are is known. Their rows stay
// on the pages so that a technician sees the setting exists.
constexpr std::uint32_t NamedOnly[] = {
    // radio information: fields the information reply does not locate
    CL_CloneInfo_KeyBoard, CL_CloneInfo_PllRef, CL_CloneInfo_Option,
    // MSK timing and configuration
    CL_Msk_TimingErr_ND, CL_Msk_TimingErr_TOF, CL_Msk_TimingErr_TOI, CL_Msk_TimingErr_TWF, CL_Msk_TimingErr_TWI,
    CL_Msk_TimingErr_TRV, CL_Msk_TimingErr_TS1, CL_Msk_TimingErr_TS2, CL_Msk_TimingErr_TS3, CL_Msk_TimingErr_TI,
    CL_Msk_TimingErr_N1, CL_Msk_TimingErr_N2, CL_Msk_TimingErr_K, CL_Msk_TimingErr_TT, CL_Msk_TimingErr_dTT,
    CL_Msk_TimingErr_TC, CL_Msk_TimingErr_TF, CL_Msk_TimingErr_TV, CL_Msk_TimingErr_T3,
    CL_Msk_Cfg_Dec_DurationTimer, CL_Msk_Cfg_Status_Send_Base, CL_Msk_Cfg_Status_Send_Dim,
    CL_Msk_Cfg_Gps_Enable, CL_Msk_Cfg_Gps_Send_Call, CL_Msk_Cfg_Gps_Send_Ack,
    // external port lines: function, direction and logic of each
    CL_ExtPort_InOut_1, CL_ExtPort_InOut_1_Dir, CL_ExtPort_InOut_1_Logic, CL_ExtPort_InOut_2,
    CL_ExtPort_InOut_2_Dir, CL_ExtPort_InOut_2_Logic, CL_ExtPort_InOut_3, CL_ExtPort_InOut_3_Dir,
    CL_ExtPort_InOut_3_Logic, CL_ExtPort_InOut_4, CL_ExtPort_InOut_4_Dir, CL_ExtPort_InOut_4_Logic,
    CL_ExtPort_InOut_5, CL_ExtPort_InOut_5_Dir, CL_ExtPort_InOut_5_Logic, CL_ExtPort_InOut_6,
    CL_ExtPort_InOut_6_Dir, CL_ExtPort_InOut_6_Logic, CL_ExtPort_InOut_7, CL_ExtPort_InOut_7_Dir,
    CL_ExtPort_InOut_7_Logic, CL_ExtPort_InOut_8, CL_ExtPort_InOut_8_Dir, CL_ExtPort_InOut_8_Logic,
    CL_ExtPort_InOut_9, CL_ExtPort_InOut_9_Dir, CL_ExtPort_InOut_9_Logic, CL_ExtPort_In_1, CL_ExtPort_In_1_Dir,
    CL_ExtPort_In_1_Logic, CL_ExtPort_Out_1, CL_ExtPort_Out_1_Dir, CL_ExtPort_Out_1_Logic,
    // keys and display
    CL_KDisp_SmaKey, CL_KDisp_MicFunc, CL_KDisp_ExtEmr, CL_KDisp_LED_LP0, CL_KDisp_LED_LP1, CL_KDisp_LED_LP2,
    // set mode: items outside the caption table, the settings and the user-set enables
    CL_TSetM_LcdContrast, CL_TSetM_AFMinLev, CL_TSetM_AudioFilt, CL_TSetM_VoxGain, CL_TSetM_VoxDelay,
    CL_TSetM_HornOut, CL_SetM_LcdContrast, CL_SetM_AudioFilt, CL_USetM_LcdContrast, CL_USetM_AudioFilt,
    CL_USetM_Ringer2, CL_USetM_RingerTimer, CL_USetM_CodeDisp, CL_USetM_Psave,
    // common settings: the clone password switch and the emergency input and its timers
    CL_Comm_ClonePassword, CL_Comm_EmerIn, CL_Comm_EmerTim_On, CL_Comm_EmerTim_Off, CL_Comm_EmerTim_Start,
    CL_Comm_EmerTim_Sairen, CL_Comm_EmerTim_ReCycle,
    // emergency and expansion
    CL_Emer_Signal_Code, CL_Exp_RxAf_Filter, CL_Exp_PSaveStartTimer_1, CL_Exp_PSaveStartTimer_2,
    CL_Exp_EpttFtsw_C, CL_Exp_EpttFtsw_S, CL_Exp_DimIgsw,
    // 5-tone transmit display digits
    CL_5TTx_DispDigit1, CL_5TTx_DispDigit2, CL_5TTx_DispDigit3, CL_5TTx_DispDigit4, CL_5TTx_DispDigit5,
    CL_5TTx_DispDigit6, CL_5TTx_DispDigit7, CL_5TTx_DispDigit8, CL_5TTx_DispDigit9, CL_5TTx_DispDigit0,
    // user tones
    CL_UTone_Auto,
    // MDC signalling systems: selective call, call alert, status, message, logging and the rest
    CL_Mdc_System_List_Selcall, CL_Mdc_SelCall_Text, CL_Mdc_General_Group_Id, CL_Mdc_SelCall_Rx,
    CL_Mdc_SelCall_Tx, CL_Mdc_SelCall_BeepType, CL_Mdc_SelCall_Show_Icon, CL_Mdc_SelCall_Disp_Time,
    CL_Mdc_CallAlert_Rx, CL_Mdc_CallAlert_Tx, CL_Mdc_CallAlert_Beep_Type, CL_Mdc_CallAlert_Beep_Length,
    CL_Mdc_CallAlert_Show_Icon, CL_Mdc_CallAlert_Request_Ack, CL_Mdc_CallAlert_Num_Retry,
    CL_Mdc_CallAlert_Ack_Wait, CL_Mdc_CallAlert_Ack_Delay, CL_Mdc_CallAlert_Display_Time, CL_Mdc_RadioChk_Tx,
    CL_Mdc_RadioChk_Num_Retry, CL_Mdc_RadioChk_Ack_Wait, CL_Mdc_Emg_Status_No, CL_Mdc_Emg_Cnt_Beep,
    CL_Mdc_Emg_Beep_Type, CL_Mdc_Emg_Beep_Time, CL_Mdc_Stun_Tx, CL_Mdc_Stun_No_Retry, CL_Mdc_Stun_Ack_Wait,
    CL_Mdc_Stun_Disp_Time, CL_Mdc_Revive_Tx, CL_Mdc_Revive_No_Retry, CL_Mdc_Revive_Ack_Wait,
    CL_Mdc_Revive_Ack_Disp_Time, CL_Mdc_Conv_Time, CL_Mdc_RadioChk_Disp_Time, CL_Mdc_System_List_Status,
    CL_Mdc_System_List_Alias, CL_Mdc_General_10key_Timeout, CL_Mdc_General_Menu_Timeout, CL_Mdc_Status_Rx,
    CL_Mdc_Status_Tx_Ack, CL_Mdc_Status_Num_Retry, CL_Mdc_Status_Ack_Time, CL_Mdc_Status_Ack_Wait,
    CL_Mdc_Status_Disp_Time, CL_Mdc_Status_Text, CL_Mdc_Status_Ack, CL_Mdc_Status_Strip,
    CL_Mdc_Status_On_Pwr_Up, CL_Mdc_Status_Enabled, CL_Mdc_Alias1_Strip, CL_Mdc_Status_Num, CL_Mdc_Status_Tx,
    CL_Mdc_General_Mute_Type, CL_Mdc_General_Auto_Reset, CL_Mdc_SelCall_RT_Beep, CL_Mdc_Msg_RX, CL_Mdc_Msg_TX,
    CL_Mdc_Msg_No_Retry, CL_Mdc_Msg_Ack_Time, CL_Mdc_Msg_Ack_Wait, CL_Mdc_Msg_Disp_Time, CL_Mdc_Msg_Text,
    CL_Mdc_Msg_Request_Ack, CL_Mdc_Msg_Strip_Tones, CL_Mdc_Msg_Enabled, CL_Mdc_Msg_Num,
    CL_Mdc_System_List_Message, CL_Mdc_System_List_CallAlert, CL_Mdc_Status_Poll_Tx, CL_Mdc_CallAlert_Rx_Log,
    CL_Mdc_CallAlert_EXO_Out, CL_Mdc_SelCall_Rx_Log, CL_Mdc_SelCall_EXO_Out, CL_Mdc_Emg_Rx_Log,
    CL_Mdc_Emg_Rx_Send_Ack, CL_Mdc_Emg_Ack_Delay, CL_Mdc_General_Log_Enabled, CL_Mdc_General_Log_Action_Type,
};

// Both lists in one, sorted by identifier for the binary search.
constexpr auto Unplaced = [] {
    // The array is sized to both lists together, so each identifier in either list gets exactly
    // one slot and no slot is left at zero.
    std::array<std::uint32_t, std::size(WithoutPlace) + std::size(NamedOnly)> all{};
    // The inner copy returns the position just after the WithoutPlace identifiers, and the
    // NamedOnly identifiers are copied from there. The two lists therefore lie end to end before
    // sorting.
    std::copy(std::begin(NamedOnly), std::end(NamedOnly), std::copy(std::begin(WithoutPlace), std::end(WithoutPlace), all.begin()));
    // Sorting here relies on the constexpr std::sort of C++20. Because of this step, the lists
    // above can stay grouped by page in any order.
    std::sort(all.begin(), all.end());
    // Returned by value into the namespace constant, which gives the table static storage for the
    // span handed out below.
    return all;
}();
// After sorting, any identifier listed twice, whether within one list or across both, sits next to
// its copy and stops the build. A cell is therefore either without place or only named, never
// both.
static_assert(std::adjacent_find(Unplaced.begin(), Unplaced.end()) == Unplaced.end(), "a cell listed twice");

// Four dashes, shown in place of any value.
constexpr const char* NotAvailableText = "----";

} // namespace

// The binary search is valid only because the table was sorted at compile time; a lookup takes
// about log2 of the table size in steps.
bool IsUnplacedCell(std::uint32_t cell)
{
    return std::binary_search(Unplaced.begin(), Unplaced.end(), cell);
}

// The span views the static table, so it stays valid for the whole run and needs no copy.
std::span<const std::uint32_t> UnplacedCells()
{
    return Unplaced;
}

// Answers every request for an unplaced cell the same way, whatever its key, command or input. It
// sets only the text, the colour and the restriction flag, never touches the image and sets no
// result.
void ShowUnplacedCell(CellRequest& request)
{
    // The text is set for every request, so queries and printing show the dashes as well as
    // painting does.
    request.capsule.text = NotAvailableText;
    // The canvas is set only while painting, so other requests get the text without a colour.
    if (request.capsule.canvas)
        request.capsule.canvas->fontColor = ColorNotAvailable;
    // Space is printable (32), so it also raises the restriction. Enter, Backspace and the arrow
    // keys lie outside 32 ... 255 and do nothing here. A request that is not interactive never
    // raises it.
    if (request.Interactive() && CellKey::IsPrintable(request.key))
        request.editRestricted = true;
}
