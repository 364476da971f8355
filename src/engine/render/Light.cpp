/*
 * Registers the light's three settings by name, as public fields for reflection.
 */
#include "engine/render/Light.h"

#include "engine/core/Describe.h"

namespace Engine {

DESCRIBE(Light) {
    type.PublicField("color", &Light::color)
        .PublicField("intensity", &Light::intensity)
        .PublicField("range", &Light::range);
}

} // namespace Engine
