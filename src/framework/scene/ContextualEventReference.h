/*
 * Pairs a component that holds one event reference with a script node that reads it: the node
 * takes the component as its input and passes on its value.
 */
#pragma once

#include "framework/scene/GameEventReference.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/state/ContextualComponent.h"

namespace BrindleTools {

/// Holds a game event for the scripts of its scene.
class ContextualEventReference final : public ContextualComponent<GameEventReference> {
    REFLECTED(ContextualEventReference, ContextualComponent<GameEventReference>);
};

class GetContextualEventReference final : public ComputeNode<GameEventReference, Ref<ContextualEventReference>> {
    REFLECTED(GetContextualEventReference, ComputeNode);

public:
    // One name, for the one input type that follows the result type in the base's template
    // arguments.
    GetContextualEventReference() : ComputeNode("contextualEvent") {}

    GameEventReference Execute(Execution& execution, Ref<ContextualEventReference> contextualEvent) override;
};

} // namespace BrindleTools
