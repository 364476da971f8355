#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// What the engine needs to know of a component class, with its bases taken into account.
struct ComponentClass {
    ComponentHooks hooks{};
    int executionOrder = 0;
    std::vector<const Type*> requirements;

    /// Worked out once for each class. Main thread only.
    static const ComponentClass& Of(const Type& type);
};

} // namespace Engine
