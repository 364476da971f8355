/*
 * Builds one telemetry event from the arguments of each call and hands it straight to the SDK's
 * shared telemetry API, keeping no state in between.
 */
#include "game/world/structures/ConstructionTelemetry.h"

#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

namespace Tarn {

namespace ConstructionTelemetry {

void LogProgress(std::string_view constructionType, std::string_view itemNameId) {
    // Only the item's name is tested; an empty construction type is still logged.
    if (itemNameId.empty())
        return;
    Vantle::ProjectTarn::ConstructionProgress event;
    event.constructionType = constructionType;
    event.constructionMaterial = itemNameId;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
}

void LogMawFed(std::string_view itemNameId) {
    if (itemNameId.empty())
        return;
    Vantle::ProjectTarn::MawFed event;
    event.itemName = itemNameId;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
}

} // namespace ConstructionTelemetry

} // namespace Tarn
