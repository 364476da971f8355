/*
 * Works out the hooks, order and requirements of a component class from its base's and its own
 * attributes. One request also fills in the bases up to Component, and the answers are kept.
 */
#include "engine/scene/ComponentClass.h"

#include "engine/core/OrderedMap.h"

namespace Engine {
namespace {

// A hook that the class does not declare is null in `declared`, so the inherited one stays.
template <auto... Names>
void Override(ComponentHooks& hooks, const ComponentHooks& declared) {
    ((hooks.*Names = declared.*Names ? declared.*Names : hooks.*Names), ...);
}

ComponentClass Derive(const Type& type) {
    using H = ComponentHooks;
    // The recursion ends at Component, so `type` must derive from it.
    ComponentClass derived = type == TypeOf<Component>() ? ComponentClass() : ComponentClass::Of(*type.base());
    for (const Value& attribute : type.attributes().values()) {
        if (const auto* order = attribute.As<ExecutionOrder>()) {
            derived.executionOrder = order->order;
        } else if (const auto* requirement = attribute.As<RequiresComponent>()) {
            // Requirements add to the inherited ones, whereas an execution order replaces the
            // base's.
            derived.requirements.push_back(requirement->type);
        } else if (const auto* declared = attribute.As<ComponentHooks>()) {
            Override<&H::Awake, &H::OnEnable, &H::Start, &H::FixedUpdate, &H::Update, &H::LateUpdate, &H::OnDisable,
                     &H::OnDestroy, &H::OnApplicationPause, &H::OnApplicationFocus, &H::OnApplicationQuit,
                     &H::OnParentChanged, &H::OnChildrenChanged>(derived.hooks, *declared);
        }
    }
    return derived;
}

} // namespace

const ComponentClass& ComponentClass::Of(const Type& type) {
    static auto& classes = *new OrderedMap<const Type*, ComponentClass>;
    if (const ComponentClass* known = classes.TryGet(&type))
        return *known;
    return classes.emplace(&type, Derive(type)).first->second;
}

} // namespace Engine
