/*
 * Attaches a category under Math/Literals to each of the contextual value nodes, whose reading is
 * done entirely in the template they share.
 */
#include "framework/script/library/ContextualNodes.h"

namespace BrindleTools {

DESCRIBE(GetContextualBool) {
    type.Attribute(NodeCategoryAttribute{"Math/Literals/Bool (Contextual)"});
}

DESCRIBE(GetContextualInt) {
    type.Attribute(NodeCategoryAttribute{"Math/Literals/Int (Contextual)"});
}

DESCRIBE(GetContextualFloat) {
    type.Attribute(NodeCategoryAttribute{"Math/Literals/Float (Contextual)"});
}

DESCRIBE(GetContextualString) {
    type.Attribute(NodeCategoryAttribute{"Math/Literals/String (Contextual)"});
}

} // namespace BrindleTools
