#pragma once

#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class EventSystem;
}

namespace BT::Packages::UITools {

/// Gives the event system a drag threshold that is the same length on every screen.
class EngineInputModuleAdapter final : public Component {
    REFLECTED(EngineInputModuleAdapter, Component);

public:
    /// Some consoles swap these two buttons; none of the game's platforms does.
    static constexpr bool shouldSwapConfrimAndCancel = false;

    /// The first that woke; empty when there is none.
    static Ref<EngineInputModuleAdapter> instance() { return _instance; }

private:
    void Awake();

    static inline Ref<EngineInputModuleAdapter> _instance;

    /// That of its own object, unless it is given.
    Ref<EventSystem> _eventSystem;
    /// The threshold is this part of an inch.
    float _dpiDragThresholdDivisor = 14;
    /// In pixels, for a screen whose density is not known.
    int _defaultDragThreshold = 5;
};

} // namespace BT::Packages::UITools
