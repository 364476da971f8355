#pragma once

#include "engine/math/Random.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Where particles are born and which way they fly, in the space of their system's object.
struct ParticleShape {
    enum class Kind {
        /// In a disc of `radius` across `direction`.
        Cone,
        /// Within `radius`, flying outwards.
        Sphere,
        /// In a disc of `radius` across `direction`, flying outwards in its plane.
        Circle,
        /// In a box of `size`.
        Box,
        /// On the pixels of `texture` that are not clear, and in their colours. It stands upright, as wide and high as
        /// `size`. Without a texture nothing is born.
        Texture,
    };

    struct Birth {
        Vector3 position;
        Vector3 heading;
        Color color = Color::white;
    };

    Kind kind = Kind::Cone;
    float radius = 0;
    Vector3 size = Vector3::one;
    Ref<Texture> texture;
    /// Those that do not fly outwards fly this way, give or take `angle` degrees.
    Vector3 direction = Vector3::up;
    float angle = 0;
    /// Each is moved from its place by up to this distance, in any direction.
    float scatter = 0;

    /// Nothing when it found no pixel to start from.
    std::optional<Birth> Pick(RandomGenerator& random) const;
};

} // namespace Engine
