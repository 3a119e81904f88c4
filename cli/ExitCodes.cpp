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
    default: break;
    }
    const bool cloneCode = result > clonecode::BlockAccepted && result <= clonecode::PortWriteFailed;
    return cloneCode ? result : exitcode::Internal;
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
