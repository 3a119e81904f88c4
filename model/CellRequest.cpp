/*
 * Builds a request from a capsule and a controller, binding the scratch record to the current
 * image's bytes, and stores jump requests in the capsule.
 */
#include "model/CellRequest.h"

#include "model/cmcEeprom.h"

CellRequest::CellRequest(cmcCellCapsule& capsule_, CellController& controller_)
    : capsule(capsule_),
      cell(*capsule_.cell),
      controller(controller_),
      image(controller_.CurrentImage().Data()),
      record(image)
{
}

void CellRequest::JumpTo(std::uint32_t cellId, std::int32_t repeatKey)
{
    capsule.jump = 1;
    capsule.jumpCell = static_cast<std::int32_t>(cellId);
    capsule.repeatKey = repeatKey;
}
