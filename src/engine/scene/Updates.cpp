/*
 * Runs the update hooks from one list for each kind. Components that are added wait in
 * `_arrivals`; the next `Run` starts them, appends them, tidies the list it needs and walks it. A
 * component remembers its slot in each list, so removal needs no search, but whoever moves entries
 * must rewrite the slots.
 */
#include "engine/scene/Updates.h"

#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kUnlisted = Detail::ComponentLife::kUnlisted;

bool IsDoomed(const Component& component) {
    const Transform* transform = &component.transform();
    // Stops at the nearest object, its own or an ancestor's, that is being destroyed; null if
    // there is none.
    while (transform && !transform->sceneObject().isBeingDestroyed())
        transform = transform->parent();
    return transform || component.isBeingDestroyed();
}

} // namespace

Updates& Updates::Get() {
    static Updates& updates = *new Updates;
    return updates;
}

void Updates::Add(Component& component) {
    const ComponentHooks& hooks = Lifecycle::ClassOf(component).hooks;
    if (hooks.Start || hooks.FixedUpdate || hooks.Update || hooks.LateUpdate)
        _arrivals.emplace_back(component);
}

void Updates::Remove(Component& component) {
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        const int slot = std::exchange(component._componentLife.updateSlots[i], kUnlisted);
        if (slot != kUnlisted) {
            // The entry stays as a gap: `Run` may be walking the list, and erasing would shift the
            // slots of others.
            _lists[i].entries[slot].component = nullptr;
            ++_lists[i].gapCount;
        }
    }
}

void Updates::Run(UpdateKind kind) {
    AdmitArrivals();
    const auto listIndex = static_cast<std::size_t>(kind);
    Tidy(listIndex);
    for (const Entry& entry : _lists[listIndex].entries) {
        if (Component* component = entry.component)
            Guarded(component, [&] { entry.hook(*component); });
    }
}

void Updates::AdmitArrivals() {
    // A `Start` may enable more components. The doomed do not start, but stay in line in case they are rescued.
    std::vector<Ref<Component>> passedOver;
    while (!_arrivals.empty()) {
        for (const Ref<Component>& arrival : _arrivals) {
            if (arrival)
                _admitting.push_back(&*arrival);
        }
        // Emptied before any `Start` runs, so that what a `Start` adds forms the next round.
        _arrivals.clear();
        Lifecycle::SortByExecutionOrder(_admitting);
        for (Component* component : _admitting) {
            if (!component->_componentLife.hasStarted && IsDoomed(*component))
                passedOver.emplace_back(component);
            else
                Admit(*component);
        }
        _admitting.clear();
    }
    _arrivals.insert(_arrivals.end(), passedOver.begin(), passedOver.end());
}

void Updates::Admit(Component& component) {
    Detail::ComponentLife& life = component._componentLife;
    // Marked before the call, so a component that is enabled again during its own `Start` does not
    // start twice.
    if (component.isActiveAndEnabled() && !std::exchange(life.hasStarted, true))
        Lifecycle::Call(component, &ComponentHooks::Start);
    // `Start` may have disabled it.
    if (!component.isActiveAndEnabled())
        return;

    const int order = life.componentClass->executionOrder;
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        List& list = _lists[i];
        const ComponentHooks::Hook<> hook = life.componentClass->hooks.*list.hook;
        if (!hook || life.updateSlots[i] != kUnlisted)
            continue;
        // After an order of 10, another 10 keeps the list sorted, while a 5 leaves the sorting to
        // `Tidy`.
        list.isSorted = list.isSorted && (list.entries.empty() || list.entries.back().executionOrder <= order);
        life.updateSlots[i] = static_cast<int>(list.entries.size());
        list.entries.push_back({&component, hook, order});
    }
}

void Updates::Tidy(std::size_t listIndex) {
    // Closing gaps touches every component, so a few are left standing.
    List& list = _lists[listIndex];
    // Of 100 entries 25 may be gaps; below 4 entries none may.
    if (list.isSorted && list.gapCount <= list.entries.size() / 4)
        return;
    // Gaps go first, as the slots are rewritten through each entry's component.
    std::erase_if(list.entries, [](const Entry& entry) { return !entry.component; });
    list.gapCount = 0;
    if (!std::exchange(list.isSorted, true))
        std::ranges::stable_sort(list.entries, {}, &Entry::executionOrder);
    for (std::size_t slot = 0; slot < list.entries.size(); ++slot)
        list.entries[slot].component->_componentLife.updateSlots[listIndex] = static_cast<int>(slot);
}

} // namespace Engine
