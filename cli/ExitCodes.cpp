#include "cli/ExitCodes.h"

#include "clone/CloneResultCodes.h"
#include "clonefile/IcfResult.h"
#include "core/CloneCommands.h"
#include "core/FileCommands.h"

int CloneExitStatus(int result)
{
    switch (result) {
    case clonecode::Success: return exitcode::Ok;
    case clonecmd::Cancelled: return exitcode::Cancelled;
    case clonecmd::Refused: return exitcode::Refused;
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
    case clonecode::PortWriteFailed: return result;
    default: return exitcode::Internal; // 3, the status of a fatal stop, among them
    }
}

int FileExitStatus(int result)
{
    if (result == icf::Ok)
        return exitcode::Ok;
    if (result == SaveOverflow)
        return exitcode::Refused;
    const bool fileCode = result >= icf::FileOpen && result <= icf::Newer;
    return fileCode ? exitcode::FileResultBase + result : exitcode::Internal;
}

int VerifyExitStatus(int result)
{
    switch (result) {
    case clonecode::Success: return exitcode::Ok;
    case clonecmd::VerifyMismatch: return exitcode::VerifyMismatch;
    default: return exitcode::NotVerified;
    }
}
