#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers. Content writes it as a list of names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1U << layer : 0U}; }
    /// Unknown names add nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask mask) { return {~mask.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

/// The names of the 32 layers, which the content's "Layers" asset gives. Layer 0 is "Default" and layer 5 "UI".
namespace Layers {

constexpr int kCount = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
std::string NameOf(int layer);

} // namespace Layers
} // namespace Engine
