#pragma once

#include "engine/math/Math.h"

namespace Engine::Detail {

/// `SmoothDamp` for numbers and vectors alike; `dot` is the type's inner product.
template <class T, class Dot>
T StepSpring(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime, Dot dot) {
    constexpr float kShortestSmoothTime = 1e-4f;
    if (deltaTime <= 0)
        return current;
    smoothTime = Math::Max(smoothTime, kShortestSmoothTime);

    T offset = current - target;
    const float distance = Math::Sqrt(dot(offset, offset));
    const float reach = Math::Max(maxSpeed * smoothTime, 0);
    if (distance > reach)
        offset = offset * (reach / distance);

    // The closed form of x'' + 2wx' + w²x = 0, so that the path does not depend on the frame rate.
    const float frequency = 2 / smoothTime;
    const float decay = Math::Exp(-frequency * deltaTime);
    const T drift = (velocity + offset * frequency) * deltaTime;
    const T next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    if (dot(target - current, next - target) <= 0)
        return next;
    velocity = T();
    return target;
}

} // namespace Engine::Detail
