/*
 * Sets the drag threshold once, on waking, from the screen's density.
 */
#include "uitools/screens/EngineInputModuleAdapter.h"

#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace BT::Packages::UITools {

DESCRIBE(EngineInputModuleAdapter) {
    type.Field("_eventSystem", &EngineInputModuleAdapter::_eventSystem)
        .Field("_dpiDragThresholdDivisor", &EngineInputModuleAdapter::_dpiDragThresholdDivisor)
        .Field("_defaultDragThreshold", &EngineInputModuleAdapter::_defaultDragThreshold);
}

void EngineInputModuleAdapter::Awake() {
    if (!_instance)
        _instance = this;
    if (!_eventSystem)
        _eventSystem = GetComponent<EventSystem>();
    if (!_eventSystem)
        return;
    const float dpi = Screen::dpi();
    // At 160 dpi the division gives 11.43, which is cut to 11 pixels. A density of 0 or less
    // counts as unknown and takes the default.
    _eventSystem->dragThreshold = dpi > 0 ? Math::TruncateToInt(dpi / _dpiDragThresholdDivisor) : _defaultDragThreshold;
}

} // namespace BT::Packages::UITools
