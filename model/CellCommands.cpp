/*
 * Carries out a popup-menu command on a cell by handing it to the service that performs it.
 * RunCellCommand reads the command from the capsule, turns Enter into the Enter key, and routes
 * record operations, context help, the channel window and the serial-number copy to small helpers.
 * Each helper takes its optional service from Cells::Services(); when that service is missing, the
 * helper reports it as unconnected in the status bar and does nothing else. Only record operations
 * mark the request handled, and they do so even when their service is missing.
 */
#include "model/CellCommands.h"

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellRequest.h"
#include "model/RecordRange.h"
#include "model/SerialText.h"

namespace {

// The entries a record operation works on: the kind's table, a bank's channels, or the
// aliases in use.
void RunRecordOperation(CellRequest& request, std::int32_t command)
{
    request.handled = true;
    RecordOperations* records = Cells::Services().records;
    if (!records) {
        Cells::ReportUnconnected(Unconnected::RecordOperations);
        return;
    }
    // RangeOfRecords derives the entries from the image, the record kind and the bank; Run gets
    // them as first ... last.
    const RecordRange range = RangeOfRecords(request.image, request.kind, request.bank);
    records->Run(command, request, range.first, range.last);
}

void ShowContextHelp(CellRequest& request)
{
    if (CellHelp* help = Cells::Services().help)
        help->ShowContextHelp(request.cell);
    else
        Cells::ReportUnconnected(Unconnected::ContextHelp);
}

void ShowChannelWindow()
{
    if (ChannelWindowCommand* window = Cells::Services().channelWindow)
        window->ShowChannelWindow();
    else
        Cells::ReportUnconnected(Unconnected::ChannelWindow);
}

void CopySerialNumber(CellRequest& request)
{
    const auto text = SerialForClipboard(request.controller.CloneSerialNumber());
    // When SerialForClipboard yields nothing, the command ends silently: the clipboard is
    // untouched and nothing is reported.
    if (!text)
        return;
    if (TextClipboard* clipboard = Cells::Services().clipboard)
        clipboard->SetText(*text);
    else
        Cells::ReportUnconnected(Unconnected::Clipboard);
}

} // namespace

void RunCellCommand(CellRequest& request)
{
    const std::int32_t command = request.capsule.command;
    // For Enter only the key is rewritten here. Copy to clipboard acts only on the
    // clone-information serial cell; any other command, or a copy on any other cell, is ignored.
    if (command == CellCommand::Enter)
        request.key = CellKey::Enter;
    else if (command >= CellCommand::FirstRecordOperation && command <= CellCommand::LastRecordOperation)
        RunRecordOperation(request, command);
    else if (command == CellCommand::ContextHelp)
        ShowContextHelp(request);
    else if (command == CellCommand::ChannelWindow)
        ShowChannelWindow();
    else if (command == CellCommand::CopyToClipboard && request.cell.cell == CL_CloneInfo_Esn)
        CopySerialNumber(request);
}
