/*
 * Resolves a stored zone id through the asset service each time it is used, and passes the call on
 * to the zone found. No zone pointer is kept, so a later call can find a different result.
 */
#include "framework/scene/ZoneReference.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/AssetService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/Zone.h"

namespace BrindleTools {

DESCRIBE(ZoneReference) {
    type.Field("_zoneId", &ZoneReference::_zoneId);
    type.Attribute(ShortForm(+[](ZoneReference& reference, const Json& json, FieldReader& reader) {
        if (json.isString())
            reference._zoneId = json.AsString();
        else
            reader.ReadFields(json, Instance::Of(reference));
    }));
}

Zone* ZoneReference::TryGetZone() const {
    // An empty id is answered with null here and does not reach the service.
    return isLinked() ? IAssetService::current()->TryGetZone(_zoneId) : nullptr;
}

void ZoneReference::LoadZone(Action<> onComplete) const {
    Request(&Zone::Load, onComplete);
}

void ZoneReference::UnloadZone(Action<> onComplete) const {
    Request(&Zone::Unload, onComplete);
}

bool ZoneReference::IsLoaded() const {
    Zone* zone = TryGetZone();
    // An unknown zone counts as not loaded, without a log entry.
    return zone && zone->IsLoaded();
}

void ZoneReference::Request(void (Zone::*operation)(Action<>), const Action<>& onComplete) const {
    if (Zone* zone = TryGetZone())
        return (zone->*operation)(onComplete);
    Log::Error(Format("{0}: Could not find zone with id {1}. No load action taken.", debugHeader, _zoneId));
    // Completion still fires, so a caller waiting for it goes on although nothing was loaded or
    // unloaded.
    ActionHelper::FireAction(onComplete);
}

} // namespace BrindleTools
