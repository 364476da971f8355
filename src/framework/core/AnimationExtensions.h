#pragma once

#include "engine/animation/AnimatorTypes.h"
#include "framework/Prelude.h"

namespace BrindleTools::AnimationExtensions {

/// Cross-fades to the state. Does nothing without an animator, or without that layer.
void SetAnimationLayerAndState(Animator* animator, std::string_view layerName, AnimatorName stateName,
                               float crossFadeTime);
void SetAnimationLayerAndState(Animator* animator, int layerIndex, AnimatorName stateName, float crossFadeTime);

bool HasParameter(const Animator& animator, AnimatorName parameter);
/// Whether the first parameter of that name has that type.
bool HasParameter(const Animator& animator, AnimatorName parameter, AnimatorParameterType type);

} // namespace BrindleTools::AnimationExtensions
