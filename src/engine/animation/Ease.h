#pragma once

namespace Engine {

/// How a change is spread over its time: "In" starts slowly and "Out" ends slowly.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// Nothing until the end, then everything.
    Step,
};
// clang-format on

/// How much of the change is made at `progress`: exactly 0 up to 0, and exactly 1 from 1 on. Between them the back and
/// elastic eases overshoot.
float Eased(Ease ease, float progress);

} // namespace Engine
