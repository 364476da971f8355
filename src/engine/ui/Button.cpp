/*
 * Fires `onClick` for clicks, submits and direct calls alike, while the button is operable.
 */
#include "engine/ui/Button.h"

namespace Engine {

DESCRIBE(Button) {
    type.Attribute(ObjectKey{"button"}).PublicField("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsOperable())
        onClick.Fire();
}

} // namespace Engine
