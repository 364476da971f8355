/*
 * Keeps the signature error and the attribute conversion of the hook types out of line.
 */
#include "framework/runtime/BWHooks.h"

namespace BrindleTools {

void HookMethod::ThrowMismatch() {
    throw InvalidCast("An update hook takes the stagger flag exactly when it has a StaggeredUpdateAttribute.");
}

Value AsAttribute(const HookTable& hooks) {
    return Value(hooks);
}

} // namespace BrindleTools
