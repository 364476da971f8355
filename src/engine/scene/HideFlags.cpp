/*
 * Registers the component's bits as a public field for reflection.
 */
#include "engine/scene/HideFlags.h"

namespace Engine {

DESCRIBE(HideFlags) {
    type.PublicField("bits", &HideFlags::bits);
}

} // namespace Engine
