/*
 * Turns an ease and a progress into the share of a change that is made. The "In" curves are plain
 * functions of t in a table. `Eased` finds a curve and its form from the distance between the
 * enumerator and `InSine`, and mirrors the curve for the "Out" and "InOut" forms. This works
 * because the enumeration lists the three forms of a family side by side, with the families in the
 * table's order.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Describe.h"
#include "engine/math/Math.h"

#include <array>

namespace Engine {
namespace {

template <int Exponent>
float Power(float t) {
    return Math::Pow(t, Exponent);
}

float Sine(float t) {
    return 1 - Math::Cos(t * Math::Pi / 2);
}

// At 0 this is 2^-10, about 0.001, and not 0; `Eased` answers for the two ends itself.
float Expo(float t) {
    return Math::Pow(2, 10 * (t - 1));
}

float Circ(float t) {
    return 1 - Math::Sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kPull = 1.70158F; // Overshoots by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    return Expo(t) * Math::Cos((t - 1) * 2 * Math::Pi / kPeriod);
}

/// Arcs that are each half as long as the next. The last one ends at its top.
float Bounce(float t) {
    constexpr float kLength = 2.75F;
    // Counts back from the end. At t = 1 it is 1, the top of the widest arc, which gives 1 * (2 -
    // 1) = 1. At t = 0 it is 3.75, and taking off arcs of 2, 1 and 0.5 leaves 0.25, the far edge
    // of the last arc, which gives 0.
    float left = (1 - t) * kLength + 1;
    float halfWidth = 1;
    // The bound on the width stops at the fourth arc.
    while (left > 2 * halfWidth && halfWidth > 0.125F) {
        left -= 2 * halfWidth;
        halfWidth /= 2;
    }
    return left * (2 * halfWidth - left);
}

/// The "In" form of each family, in the enumeration's order. The other two forms are made from it.
constexpr std::array kFamilies{Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Back, Elastic, Bounce};
enum class Form { In, Out, InOut };
constexpr std::size_t kFormCount = 3;

// Holds because `Linear` comes first with 0: ten families of three forms end at 30. A family that
// is added in one place alone fails here.
static_assert(static_cast<std::size_t>(Ease::InOutBounce) == kFamilies.size() * kFormCount);

} // namespace

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
              InOutBounce, Step);

float Eased(Ease ease, float progress) {
    if (progress >= 1)
        return 1;
    // The test for 1 comes first, so that `Step` still arrives at the end.
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    // Besides `Linear` this catches values outside the enumeration, which would index past the
    // table.
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        return progress;

    // `OutCubic` is 8 and `InSine` is 1, so the index is 7: row 7 / 3 = 2 is `Power<3>`, and form
    // 7 % 3 = 1 is `Out`.
    const std::size_t index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto in = kFamilies[index / kFormCount];
    const auto form = static_cast<Form>(index % kFormCount);
    if (form == Form::In)
        return in(progress);
    if (form == Form::Out)
        return 1 - in(1 - progress);
    // Each half is the curve at double speed and half height, the second one mirrored. `InOutQuad`
    // at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return progress < 0.5F ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

} // namespace Engine
