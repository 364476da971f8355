#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <ranges>

namespace Engine {
class Texture;
}

/// Draws from a generator of the framework's own, which any thread may use. Upper bounds are never drawn, and reversed
/// integer bounds throw `InvalidArgument`.
namespace BrindleTools::RandomHelper {

/// `lowerBound` when the two are equal.
int GetRandomInt(int lowerBound, int upperBound);
float GetRandomFloat(float lowerBound, float upperBound);
/// Draws the high word and the low 31 bits apart, each between those of the bounds. Bit 31 is always clear.
std::int64_t GetRandomLong(std::int64_t lowerBound, std::int64_t upperBound);

Vector2 GetRandomVector2(float lowerBound, float upperBound);
Vector3 GetRandomVector3(float lowerBound, float upperBound);
Color GetRandomColor(bool randomizeAlpha);
/// A texture filled with one random colour.
Own<Texture> GetRandomTexture(int width, int height, bool randomizeAlpha);

/// The default value for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list) {
    if (std::ranges::empty(list))
        return {};
    return list[GetRandomInt(0, static_cast<int>(std::ranges::size(list)))];
}

} // namespace BrindleTools::RandomHelper
