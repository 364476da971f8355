/*
 * Describes the canvas camera's stored fields and limits its zoom.
 */
#include "framework/core/NodeView.h"

#include "engine/core/Describe.h"
#include "engine/math/Math.h"

namespace BrindleTools {

DESCRIBE(NodeViewCamera) {
    type.Field("_position", &NodeViewCamera::_position).Field("_zoom", &NodeViewCamera::_zoom);
}

void NodeViewCamera::setZoom(float zoom) {
    // With limits 0.2 and 1, 3 becomes 1 and 0 becomes 0.2.
    _zoom = Math::Clamp(zoom, _minMaxZoom.x, _minMaxZoom.y);
}

} // namespace BrindleTools
