#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A light's settings, for scripts and animations to work on. The built-in shaders are unlit.
class Light final : public Component {
    REFLECTED(Light, Component);

public:
    Color color = Color::white;
    float intensity = 1;
    /// In units.
    float range = 10;
};

} // namespace Engine
