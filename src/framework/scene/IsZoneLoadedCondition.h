#pragma once

#include "framework/scene/Condition.h"

namespace BrindleTools {

class IZoneService;
class Zone;

/// True while its zone is loaded, and when it names none.
class IsZoneLoadedCondition final : public Condition {
    REFLECTED(IsZoneLoadedCondition, Condition);

    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    void OnZoneChanged(Zone&) { Reevaluate(false); }

    Ref<Zone> _zone;
    Ref<IZoneService> _zoneService;
};

} // namespace BrindleTools
