#pragma once

// Animator states that push a weight onto animator layers while they are active.

#include "engine/animation/AnimatorTypes.h"
#include "engine/scene/Component.h"
#include "framework/core/ValueStack.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class AnimatorController;
}

namespace BrindleTools {

/// Resolves, for each layer of the animator on its object, the weights that states ask for. Added when first needed.
class SetLayerWeightComponent final : public Component {
    REFLECTED(SetLayerWeightComponent, Component);

public:
    /// Made on first use, with the layer's weight at that moment as its default.
    ValueStack& GetValueStackForLayer(int layer);
    /// Writes the stack's value to the layer, for a layer that the animator had when this woke.
    void UpdateOutput(int layer);

    int layerCount() const { return _layerCount; }

private:
    void Awake();

    std::map<int, ValueStack> _layerValueStackLookup;
    Ref<Animator> _anim;
    int _layerCount = 0;
};

/// Names one layer of a controller.
struct AnimatorLayerReference {
    REFLECTED(AnimatorLayerReference);

    int index() const { return _index; }
    const std::string& name() const { return _name; }
    AnimatorController* controller() const { return _controller.Get(); }

    /// For the editor.
    Ref<AnimatorController> _controller;
    int _index = 0;
    std::string _name;
};

/// On a state: asks for a weight of some layers while the state plays, following the transitions in and out.
class SetLayerWeightStateBehaviour final : public StateBehaviour {
    REFLECTED(SetLayerWeightStateBehaviour, StateBehaviour);

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    std::vector<AnimatorLayerReference> _layers;
    /// From 0 to 1.
    float _layerWeight = 0;
    int _priority = 0;

private:
    /// Null for an entry whose layer the animator does not have.
    ValueStack* StackOf(Animator& animator, std::size_t entry);

    Ref<SetLayerWeightComponent> _setLayerWeightComponent;
    /// One for each entry of `_layers`, once it is used.
    std::vector<ValueStack*> _layerValueStacks;
};

} // namespace BrindleTools
