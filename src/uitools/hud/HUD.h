#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class Canvas;
}

namespace BT::Packages::UITools {

/// A canvas that is switched on and off as a whole, with further ones in it that are found by name.
class HUD : public Component {
    REFLECTED(HUD, Component);

public:
    /// Its name among its parent's children.
    const std::string& hudName() const { return _hudName; }

    /// Its objects stay active.
    void Enable(bool enabled);
    /// Empty when it has none of that name.
    Ref<HUD> GetChildHUD(const std::string& childHudName);

private:
    void Awake() { Initialize(); }
    void Initialize();

    std::string _hudName;
    std::vector<Ref<HUD>> _childHuds;

    Ref<Canvas> _canvas;
    OrderedMap<std::string, Ref<HUD>> _childHudLookup;
    bool _init = false;
};

} // namespace BT::Packages::UITools
