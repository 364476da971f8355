#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace BrindleTools {
class Condition;
}

namespace Tarn {

class InputManager;
class Quimble;
class QuimbleInfoDisplayUI;

/// Opens the panel of stats for a creature that is tapped, and has the camera follow it meanwhile.
class QuimbleInfoDisplayHelper final : public Component {
    REFLECTED(QuimbleInfoDisplayHelper, Component);

public:
    void Setup(Quimble& quimble);
    void Teardown() { Hide(); }

    /// Whether the display is open for this creature.
    bool isActive() const { return _isActive; }
    bool CanShow() const;
    void Show();
    void Hide();
    /// Opens or closes it.
    void OnTap();
    /// A creature that is hidden or paused closes it; it does not come back.
    void EnableRendering(bool enable);

private:
    void OnDestroy() { Hide(); }
    void OnTapAnywhere(Vector2 screenPos);
    Routine IEFocusCamera();
    void ReleaseCamera(bool zoomsOut);

    /// Unset, it counts as true.
    Shared<Condition> _statPanelUnlocked;

    Ref<Quimble> _quimble;
    Ref<QuimbleInfoDisplayUI> _ui;
    Ref<InputManager> _inputManager;
    RoutineHandle _focusRoutine;
    bool _isActive = false;
};

} // namespace Tarn
