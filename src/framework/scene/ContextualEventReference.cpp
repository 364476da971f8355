/*
 * Gives scripts a node that takes a contextual event component and returns the event reference
 * stored in it.
 */
#include "framework/scene/ContextualEventReference.h"

namespace BrindleTools {

DESCRIBE(ContextualEventReference) {}

DESCRIBE(GetContextualEventReference) {
    type.Attribute(NodeCategoryAttribute{"Events/Get Contextual Event"});
}

GameEventReference GetContextualEventReference::Execute(Execution&, Ref<ContextualEventReference> contextualEvent) {
    return contextualEvent->value();
}

} // namespace BrindleTools
