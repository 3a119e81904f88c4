/*
 * Applies this radio family's fixed link parameters to a clone driver. A write calls
 * PrepareCloneWriteTimeouts after PrepareCloneDriver.
 */
#include "clone/CloneDriverSetup.h"

namespace {

constexpr int AckInterval = 128;
constexpr int StepTimeoutMs = 1000;
constexpr int WriteFirstAckTimeoutMs = 5000;
constexpr int WriteStepTimeoutMs = 2000;

} // namespace

void PrepareCloneDriver(cmcCloneDrv& driver, int port, const CloneSetup& setup)
{
    driver.SetPort(port, setup.cloneMode);
    driver.SetPreambleLength(setup.preamble);
    driver.SetBlockPreamble(0);
    driver.SetScript(setup.script);
    driver.SetEcho(false);
    driver.SetCountInEnd(true);
    driver.SetWaitFirstAck(true);
    driver.SetAckInterval(AckInterval, 0);
    driver.SetStepTimeout(StepTimeoutMs);
}

void PrepareCloneWriteTimeouts(cmcCloneDrv& driver)
{
    driver.SetFirstAckTimeout(WriteFirstAckTimeoutMs);
    // In the other order, PrepareCloneDriver would set the step timeout back to 1 s.
    driver.SetStepTimeout(WriteStepTimeoutMs);
}
