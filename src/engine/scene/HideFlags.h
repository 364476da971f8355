#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// How authoring tools treat its object. An object without one has no flag set; the running game reads none.
class HideFlags final : public Component {
    REFLECTED(HideFlags, Component);

public:
    static constexpr int kHideInHierarchy = 1;

    int bits = 0;
};

} // namespace Engine
