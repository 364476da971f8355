#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class UpdateKind { Fixed, Plain, Late };

/// Calls `Start` and the three update hooks of the enabled components: by execution order, then in the order in which
/// they were enabled.
class Updates {
public:
    static Updates& Get();

    /// The component takes part from the next `Run` on, never in one that is under way.
    void Add(Component& component);
    void Remove(Component& component);

    /// Starts the components that are new, then updates all.
    void Run(UpdateKind kind);

private:
    struct Entry {
        /// Null once the component has been removed.
        Component* component;
        ComponentHooks::Hook<> hook;
        int executionOrder;
    };

    struct List {
        ComponentHooks::Hook<> ComponentHooks::* hook;
        std::vector<Entry> entries;
        std::size_t gapCount = 0;
        bool isSorted = true;
    };

    void AdmitArrivals();
    void Admit(Component& component);
    void Tidy(std::size_t listIndex);

    std::vector<Ref<Component>> _arrivals;
    std::vector<Component*> _admitting;
    std::array<List, 3> _lists{
        {{&ComponentHooks::FixedUpdate}, {&ComponentHooks::Update}, {&ComponentHooks::LateUpdate}}};
};

} // namespace Engine
