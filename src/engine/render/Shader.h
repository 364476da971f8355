#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// GLSL ES 3.0 that gives a pixel its colour: a ".glsl" file, or text in the program. It defines `vec4 Shade()`, which
/// answers straight alpha, and declares a `uniform` for each property that it wants. It is given:
///
///     vec2 uv, uv2;  vec4 color;                           from the vertices
///     vec4 extra0, extra1, extra2;                         likewise, but the same all over a triangle
///     vec3 worldPosition;
///     vec4 MainTexture(vec2 uv);                           the paint's texture
///     vec2 MainTextureSize();                              in pixels
///     float _Time, _UnscaledTime;                          in seconds
///     vec2 _TargetSize;                                    of what is being drawn into, in pixels
///
/// One that does not compile logs an error when it is first used, and draws nothing.
class Shader final : public Asset {
    REFLECTED(Shader, Asset);

public:
    Shader() = default;
    Shader(std::string name, std::string source);

    /// "Plain": the texture times the vertex colour. "Tinted": that times "_BaseColor". "Sprite": see `SpriteRenderer`.
    /// Null for any other name.
    static Shader* FindBuiltIn(std::string_view name);

    const std::string& source() const { return _source; }

private:
    void OnEnable() override;

    std::string _source;
};

} // namespace Engine
