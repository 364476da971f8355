/*
 * Fires its configured event when it is let go and reports success, whatever lies under it.
 */
#include "game/world/tools/WorldToolIneffable.h"

#include "engine/math/Vector.h"

namespace Tarn {

DESCRIBE(WorldToolIneffable) {
    type.Field("_useToolEvent", &WorldToolIneffable::_useToolEvent);
}

bool WorldToolIneffable::DoActionInternal(Vector2, Targets&) {
    _useToolEvent.FireEvent();
    return true;
}

} // namespace Tarn
