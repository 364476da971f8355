#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
class UIImage;
} // namespace Engine

namespace Tarn {

class InputManager;
class WorldManager;

/// A ring that fills while something is held. It follows the finger, on the ghost's canvas.
class RadialProgressBar final : public Component {
    REFLECTED(RadialProgressBar, Component);

public:
    void Reset() { SetProgress(0); }
    void SetProgress(float p);
    /// Both empty it.
    void Show();
    void Hide();
    void Show(Vector2 position, Vector2 offset);
    /// A point of the screen, and an offset in the canvas's units.
    void SetPosition(Vector2 position, Vector2 offset);
    /// Zero when the point has no place on the canvas.
    Vector2 ConvertTouchLocationToCanvasPosition(Vector2 screenPosition) const;

    /// Shows it, fills it over that many seconds, and hides it in the frame after they have passed.
    Routine IEFill(Vector2 position, Vector2 offset, float seconds);

private:
    void Start();
    void Update();
    void OnDisable();

    void MoveTo(Vector2 screenPosition, Vector2 offset);

    Ref<Canvas> _ghostCanvas;
    Ref<UIImage> _progressBar;
    /// Added while the ghost is a tool.
    Vector2 _baseOffset;

    Vector2 _cachedOffset;
    Ref<InputManager> _inputManager;
    Ref<WorldManager> _worldManager;
};

/// Has the world's ghost camera draw a canvas.
class GhostCanvas final : public Component {
    REFLECTED(GhostCanvas, Component);

    void Start();

    Ref<Canvas> _canvas;
};

} // namespace Tarn
