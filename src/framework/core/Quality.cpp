/*
 * Keeps a responder subscribed to the quality service between enable and disable, and compares
 * quality names. Awake has to run before enable, as it finds the service that the other two steps
 * use; without a service they do nothing.
 */
#include "framework/core/Quality.h"

#include "engine/core/Strings.h"
#include "framework/instancing/QualityService.h"
#include "framework/instancing/RunningGame.h"

namespace BrindleTools {

DESCRIBE(QualityResponder) {}

DESCRIBE(QualityReference) {
    type.Field("_qualityId", &QualityReference::_qualityId);
}

void QualityResponder::BWAwake() {
    _qualityService = RunningGame::FindService<IQualityService>();
}

void QualityResponder::BWOnEnable() {
    if (!_qualityService)
        return;
    _qualityService->onQualityLevelChanged.Add(this, &QualityResponder::OnQualityLevelChanged);
    // Catches up with a level that changed while this was disabled.
    OnQualityLevelChanged(_qualityService->currentQualityLevel());
}

void QualityResponder::BWOnDisable() {
    if (_qualityService)
        _qualityService->onQualityLevelChanged.Remove(this, &QualityResponder::OnQualityLevelChanged);
}

bool QualityReference::operator==(const QualityReference& other) const {
    return Strings::EqualsIgnoreCase(_qualityId, other._qualityId);
}

} // namespace BrindleTools
