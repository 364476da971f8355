#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Tarn {

class InputManager;

/// Scrolls the world's camera while something is dragged near the edge of the screen, once the finger has been in the
/// middle.
class EdgeScroller final : public Component {
    REFLECTED(EdgeScroller, Component);

public:
    /// The radius of the middle, where nothing scrolls, in the units of `dragPosition`.
    float borderThreshold = 0;
    /// The scroll is also divided by the screen's height in pixels, so this has to be large.
    float cameraScrollSpeed = 0;

    bool isDraggingObject() const { return _isDraggingObject; }
    void SetIsDraggingObject(bool isDraggingObject);
    /// The finger, from -1 to 1 across each side of the screen.
    Vector2 dragPosition() const { return _dragPosition; }
    void setDragPosition(Vector2 position) { _dragPosition = position; }
    /// How far the camera went in the last frame that scrolled.
    Vector3 move() const { return _move; }
    void setMove(Vector3 move) { _move = move; }

private:
    void OnEnable();
    void Update();

    Vector3 ConvertPosition(Vector2 position) const;

    bool _isDraggingObject = false;
    Vector2 _dragPosition;
    Vector3 _move;
    Ref<InputManager> _inputManager;
    Ref<Camera> _camera;
    bool _hasBeenInCenter = false;
};

} // namespace Tarn
