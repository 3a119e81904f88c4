#include "model/UnplacedCells.h"

#include <algorithm>
#include <array>

#include "cells/CellIds.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"

namespace {

// The one place where a cell gets its location once its byte and bits are known: take it out
// of this table and register it with its family. Sorted by identifier for the binary search.
constexpr std::array<std::uint32_t, 280> Unplaced = {
    // memory channel rows
    CL_Mch_Scan_OnOff, CL_Mch_Scan_OnOff_Pmr, CL_Mch_Msk_Log, CL_Mch_Dig_ComID, CL_Mch_Dig_CC_R, CL_Mch_Dig_CC_T,
    // MSK signalling
    CL_Msk_AdrRange_CountryCode, CL_Msk_Msg_Status_Horn, CL_Msk_Msg_Status_SFunc,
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
    CL_Comm_Tot_Dtmf_ID_Out, CL_Comm_Tot_PenaltyTimer, CL_Comm_Tot_Beep, CL_Comm_CloneComment1,
    CL_Comm_CloneComment2, CL_Comm_LockoutPenaltyTimer, CL_Comm_LockoutOverride,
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
    CL_Exp_BeepFreq_High, CL_Exp_BeepFreq_High2, CL_Exp_RxExo_On, CL_Exp_RxExo_Delay,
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
static_assert(std::is_sorted(Unplaced.begin(), Unplaced.end()));

constexpr const char* NotAvailableText = "----";

} // namespace

bool IsUnplacedCell(std::uint32_t cell)
{
    return std::binary_search(Unplaced.begin(), Unplaced.end(), cell);
}

std::span<const std::uint32_t> UnplacedCells()
{
    return Unplaced;
}

void ShowUnplacedCell(CellRequest& request)
{
    request.capsule.text = NotAvailableText;
    if (request.capsule.canvas)
        request.capsule.canvas->fontColor = ColorNotAvailable;
    if (request.Interactive() && CellKey::IsPrintable(request.key))
        request.editRestricted = true;
}
