/*
 * Turns the weight that an animator state asks for into the weight of animator layers. Entering a
 * state finds or adds one component on the animator's object and puts an entry, tagged with the
 * state's path hash, on the value stack of each listed layer the animator has. Updates scale that
 * entry along the transition, and leaving removes it. States that list the same layer share its
 * stack, so the component writes what the stack resolves rather than one state's wish.
 */
#include "framework/scene/SetLayerWeight.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"

namespace BrindleTools {

DESCRIBE(SetLayerWeightComponent) {}

DESCRIBE(AnimatorLayerReference) {
    type.PublicField("_controller", &AnimatorLayerReference::_controller)
        .PublicField("_index", &AnimatorLayerReference::_index)
        .PublicField("_name", &AnimatorLayerReference::_name);
}

DESCRIBE(SetLayerWeightStateBehaviour) {
    type.PublicField("_layers", &SetLayerWeightStateBehaviour::_layers)
        .PublicField("_layerWeight", &SetLayerWeightStateBehaviour::_layerWeight)
        .PublicField("_priority", &SetLayerWeightStateBehaviour::_priority);
}

void SetLayerWeightComponent::Awake() {
    _anim = GetComponent<Animator>();
    _layerCount = _anim ? _anim->layerCount() : 0;
}

ValueStack& SetLayerWeightComponent::GetValueStackForLayer(int layer) {
    const auto found = _layerValueStackLookup.find(layer);
    if (found != _layerValueStackLookup.end())
        return found->second;
    // The layer's present weight becomes the stack's default. A `std::map` does not move its
    // elements when it grows, so the behaviours can keep raw pointers to the stacks.
    return _layerValueStackLookup.emplace(layer, ValueStack(_anim ? _anim->GetLayerWeight(layer) : 0)).first->second;
}

void SetLayerWeightComponent::UpdateOutput(int layer) {
    // `_layerCount` stays 0 when `Awake` found no animator, so each index is then turned away.
    if (layer < 0 || layer >= _layerCount || !_anim)
        return;
    _anim->SetLayerWeight(layer, GetValueStackForLayer(layer).GetValue());
}

ValueStack* SetLayerWeightStateBehaviour::StackOf(Animator& animator, std::size_t entry) {
    if (_layers[entry].index() >= animator.layerCount())
        return nullptr;
    if (!_setLayerWeightComponent) {
        // A new component has new stacks.
        _layerValueStacks.clear();
        return nullptr;
    }
    // Growing fills the new places with null and keeps the pointers already looked up.
    _layerValueStacks.resize(_layers.size(), nullptr);
    ValueStack*& stack = _layerValueStacks[entry];
    if (!stack)
        stack = &_setLayerWeightComponent->GetValueStackForLayer(_layers[entry].index());
    return stack;
}

void SetLayerWeightStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!_setLayerWeightComponent) {
        _layerValueStacks.clear();
        SetLayerWeightComponent* component = animator.GetComponent<SetLayerWeightComponent>();
        _setLayerWeightComponent =
            component ? component : &animator.sceneObject().AddComponent<SetLayerWeightComponent>();
    }
    // A state entered through a transition starts at 0, so its request does not jump in. The layer
    // itself is written by the next update, not here.
    const float weight = animator.IsInTransition(layer) ? 0 : 1;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (ValueStack* stack = StackOf(animator, i))
            stack->Set(ValueStack::Tag(state.fullPathHash), _layerWeight, _priority, weight);
    }
}

void SetLayerWeightStateBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    float weight = 1;
    if (animator.IsInTransition(layer)) {
        // At progress 0.3, a state being left weighs 0.7 and the one being entered 0.3.
        const float progress = animator.TransitionProgress(layer);
        // Being left while the layer's current state is this one; else being entered.
        weight = animator.CurrentState(layer).fullPathHash == state.fullPathHash ? 1 - progress : progress;
    }
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (ValueStack* stack = StackOf(animator, i)) {
            stack->UpdateWeight(ValueStack::Tag(state.fullPathHash), weight);
            _setLayerWeightComponent->UpdateOutput(_layers[i].index());
        }
    }
}

void SetLayerWeightStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
    // Exit reads the kept pointers without `StackOf`, so it makes no stack just to remove from it.
    // The pointer list can be shorter than `_layers` if no stack was looked up.
    for (std::size_t i = 0; i < _layers.size() && i < _layerValueStacks.size(); ++i) {
        if (!_layerValueStacks[i] || !_setLayerWeightComponent || _layers[i].index() >= animator.layerCount())
            continue;
        _layerValueStacks[i]->Remove(ValueStack::Tag(state.fullPathHash));
        // Written after the removal, so the layer goes at once to what the remaining entries give.
        _setLayerWeightComponent->UpdateOutput(_layers[i].index());
    }
}

} // namespace BrindleTools
