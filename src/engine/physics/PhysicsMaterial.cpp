/*
 * Makes one friction or bounciness out of two surfaces' values, by whichever of their two rules
 * ranks higher.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/core/Describe.h"

#include <algorithm>

namespace Engine {
namespace {

float Combined(float a, float b, Surface::Combine rule) {
    switch (rule) {
    case Surface::Combine::Minimum: return std::min(a, b);
    case Surface::Combine::Multiply: return a * b;
    case Surface::Combine::Maximum: return std::max(a, b);
    // Left to the return below, which also ends the function for the compiler.
    case Surface::Combine::Average: break;
    }
    return (a + b) / 2;
}

} // namespace

DESCRIBE_ENUM(Surface::Combine, Average, Minimum, Multiply, Maximum);

DESCRIBE(PhysicsMaterial) {
    type.Field("friction", &PhysicsMaterial::_friction)
        .Field("bounciness", &PhysicsMaterial::_bounciness)
        .Field("frictionCombine", &PhysicsMaterial::_frictionCombine)
        .Field("bounceCombine", &PhysicsMaterial::_bounceCombine);
}

float Surface::FrictionWith(const Surface& other) const {
    // Rules rank by their order in the enum, so both sides get the same answer: 0.6 with `Average`
    // against 0.5 with `Multiply` is multiplied, giving 0.3.
    return Combined(friction, other.friction, std::max(frictionCombine, other.frictionCombine));
}

float Surface::BouncinessWith(const Surface& other) const {
    return Combined(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine));
}

} // namespace Engine
