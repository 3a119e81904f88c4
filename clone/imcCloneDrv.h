#pragma once
// The model's driver: the clone driver plus the maintenance operations (operation codes from 4
// on), which this program does not carry; it keeps the base behaviour of both extension points.
#include "clone/cmcCloneDrv.h"

class imcCloneDrv : public cmcCloneDrv {
public:
    using cmcCloneDrv::cmcCloneDrv;
};
