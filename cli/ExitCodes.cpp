/*
 * Maps a flow result to the process exit status. Link failures keep their clone code when it is
 * one of the listed ones. File failures are offset by FileResultBase. Each other outcome has a
 * fixed status, and any value not recognised becomes Internal, so it cannot be mistaken for
 * another meaning.
 */
#include "cli/ExitCodes.h"

namespace {

int LinkExitStatus(int code)
{
    switch (code) {
    case clonecode::PortNotOpened:
    case clonecode::EchoError:
    case clonecode::NoResponse:
    case clonecode::BadData:
    case clonecode::CountDiffers:
    case clonecode::Incomplete:
    case clonecode::OutOfRange:
    case clonecode::WriteRejected:
    case clonecode::WrongRadio:
    case clonecode::UnsupportedRevision:
    case clonecode::ImageInvalid:
    case clonecode::ImageNewer:
    // Each listed code passes through unchanged as the exit status.
    case clonecode::PortWriteFailed: return code;
    default: return exitcode::Internal; // a code the tool does not know: a fault of the tool
    }
}

int FileExitStatus(int code)
{
    // Relies on the file codes forming one range from FileOpen to Newer; a code n inside it
    // becomes 20 + n.
    const bool fileCode = code >= icf::FileOpen && code <= icf::Newer;
    return fileCode ? exitcode::FileResultBase + code : exitcode::Internal;
}

} // namespace

int ExitStatus(const FlowResult& result)
{
    switch (result.outcome) {
    case FlowOutcome::Done: return exitcode::Ok;
    case FlowOutcome::Cancelled: return exitcode::Cancelled;
    case FlowOutcome::Refused: return exitcode::Refused;
    case FlowOutcome::LinkFailed: return LinkExitStatus(result.code);
    case FlowOutcome::FileFailed: return FileExitStatus(result.code);
    case FlowOutcome::VerifyMismatch: return exitcode::VerifyMismatch;
    case FlowOutcome::Unverified: return exitcode::NotVerified;
    }
    // Reached only for an outcome value outside the enumerators handled above.
    return exitcode::Internal;
}

int VerifyExitStatus(const FlowResult& result)
{
    switch (result.outcome) {
    case FlowOutcome::Done:
    // A clean read-back and a mismatch keep their own statuses. Any other outcome, such as a link
    // failure during the read-back, reports NotVerified, because the write itself succeeded.
    case FlowOutcome::VerifyMismatch: return ExitStatus(result);
    default: return exitcode::NotVerified;
    }
}
