#pragma once

#include "engine/render/Properties.h"

#include <optional>
#include <vector>

namespace Engine {

class Shader;

/// A shader as the device runs it, built for a number of main textures.
struct Program {
    enum class Kind { Float, Vector2, Vector3, Vector4, Integer, Texture };

    /// A uniform that the shader's own text declares.
    struct Property {
        PropertyId id;
        Kind kind = Kind::Float;
        int location = -1;
    };

    unsigned name = 0;
    int worldToClip = -1;
    int toWorld = -1;
    int frame = -1;
    std::vector<Property> properties;

    /// Logs an error and answers nothing when the shader is faulty. Main textures take the first texture units.
    static std::optional<Program> Build(const Shader& shader, std::size_t textureCount);
};

} // namespace Engine
