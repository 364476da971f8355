#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"

namespace Engine {

/// The shaders, materials, meshes and the texture that need no content.
class BuiltIns final : public System {
    REFLECTED(BuiltIns, System);

public:
    const Own<Shader> plainShader;
    const Own<Shader> tintedShader;
    const Own<Shader> spriteShader;
    const Own<Material> plainMaterial;
    const Own<Material> tintedMaterial;
    const Own<Material> spriteMaterial;
    const Own<Texture> whiteTexture;
    /// By `MeshShape`.
    const std::array<Own<Mesh>, 4> meshes;

    BuiltIns();
};

} // namespace Engine
