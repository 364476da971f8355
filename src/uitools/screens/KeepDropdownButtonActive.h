#pragma once

#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class Dropdown;
}

namespace BT::Packages::UITools {

/// On the parent of an open dropdown's items: selects the chosen item whenever the selection gets lost.
class KeepDropdownButtonActive final : public Component {
    REFLECTED(KeepDropdownButtonActive, Component);

    void Update();

    Ref<Dropdown> _dropdown;
};

} // namespace BT::Packages::UITools
