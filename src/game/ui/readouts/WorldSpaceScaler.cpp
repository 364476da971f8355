/*
 * Multiplies the scale its object had at Start by the camera's present zoom over a default zoom,
 * once per update. Without a camera, or with a default of zero, the last scale set stays in place.
 */
#include "game/ui/readouts/WorldSpaceScaler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/ui/ScreenFitting.h"

namespace Tarn {

DESCRIBE(WorldSpaceScaler) {
    type.Field("_tabletScale", &WorldSpaceScaler::_tabletScale);
}

void WorldSpaceScaler::Enable(Ref<Camera> camera, float defaultZoom) {
    _camera = camera;
    _defaultZoom = defaultZoom;
}

void WorldSpaceScaler::Start() {
    _initialScale = transform().localScale();
    _isTablet = TabletUIScaler::IsTablet();
}

void WorldSpaceScaler::Update() {
    if (!_camera || _defaultZoom == 0)
        return;
    // With a default of 5 and an orthographic size of 10 the factor is 2: the view covers twice
    // the height, so the object doubles to look the same.
    const float factor = (_isTablet ? _tabletScale : 1) * _camera->orthographicSize() / _defaultZoom;
    transform().setLocalScale(_initialScale * factor);
}

} // namespace Tarn
