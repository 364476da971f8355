/*
 * Registers the contextual components with the type system and guards their writes: while one is
 * linked, its handler supplies the value, so a write is refused and logged.
 */
#include "framework/state/ContextualComponent.h"

namespace BrindleTools {

DESCRIBE(ContextualComponentBase) {
    type.Field("_comments", &ContextualComponentBase::_comments);
}

bool ContextualComponentBase::CheckWritable() const {
    if (isLinked())
        Log::Warning(Format("{0}: Cannot set the value of a linked contextual component", debugHeader), &sceneObject());
    return !isLinked();
}

// Empty, as the template base describes the value field.
DESCRIBE(ContextualBool) {}
DESCRIBE(ContextualInt) {}
DESCRIBE(ContextualFloat) {}
DESCRIBE(ContextualString) {}
DESCRIBE(ContextualProgressStateReference) {}

} // namespace BrindleTools
