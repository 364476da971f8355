#pragma once

#include "engine/render/Properties.h"
#include "engine/render/Shader.h"

namespace Engine {

/// How a shader's colour meets what is there already.
enum class Blend {
    Alpha,
    Additive,
    /// Replaces it, and hides whatever lies behind and is drawn later.
    Opaque,
};

/// A shader with values for its properties. Content has them as ".material" files.
class Material final : public Asset, public Properties {
    REFLECTED(Material, Asset);

public:
    Ref<Shader> shader;
    Blend blend = Blend::Alpha;

    /// Without a shader it has "Plain".
    explicit Material(Ref<Shader> shader = nullptr, Blend blend = Blend::Alpha);

    /// The shared materials of the built-in shaders. Change a copy, not these.
    static Material& plain();
    static Material& tinted();
    static Material& sprite();

    /// One that can be changed without affecting the users of this.
    Own<Material> Copy() const;
};

} // namespace Engine
