/*
 * Tells whether a zone is loaded, and listens to the zone service from setup to teardown to keep
 * that answer current. Both events cause a reevaluation whichever zone they concern, since the
 * evaluation looks only at its own zone.
 */
#include "framework/scene/IsZoneLoadedCondition.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"

namespace BrindleTools {

DESCRIBE(IsZoneLoadedCondition) {
    type.Attribute(Keyword{"zoneLoaded", "_zone"}).Field("_zone", &IsZoneLoadedCondition::_zone);
}

void IsZoneLoadedCondition::SetupInternal() {
    _zoneService = Game::instance()->services()->GetZoneService();
    _zoneService->onZoneLoaded.Add(this, &IsZoneLoadedCondition::OnZoneChanged);
    _zoneService->onZoneUnloaded.Add(this, &IsZoneLoadedCondition::OnZoneChanged);
    Reevaluate(true);
}

void IsZoneLoadedCondition::TeardownInternal() {
    // The service is null if setup has not run, and then there is nothing to unsubscribe.
    if (!_zoneService)
        return;
    _zoneService->onZoneLoaded.RemoveAll(this);
    _zoneService->onZoneUnloaded.RemoveAll(this);
}

bool IsZoneLoadedCondition::EvaluateInternal() {
    return !_zone || _zone->IsLoaded();
}

} // namespace BrindleTools
