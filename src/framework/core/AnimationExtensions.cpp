/*
 * Starts cross-fades on a layer of an animator and looks up its parameters by the hash of their
 * names. The overload that takes a layer name turns it into an index and leaves the rest to the
 * other one.
 */
#include "framework/core/AnimationExtensions.h"

#include "engine/animation/Animator.h"

namespace BrindleTools::AnimationExtensions {
namespace {

const AnimatorParameter* FindParameter(const Animator& animator, AnimatorName name) {
    const std::span<const AnimatorParameter> parameters = animator.parameters();
    // The result points into the animator's own list, so it is used at once and not kept.
    const auto found = std::ranges::find(parameters, name.hash, &AnimatorParameter::nameHash);
    return found == parameters.end() ? nullptr : &*found;
}

} // namespace

void SetAnimationLayerAndState(Animator* animator, std::string_view layerName, AnimatorName stateName,
                               float crossFadeTime) {
    if (animator)
        SetAnimationLayerAndState(animator, animator->GetLayerIndex(layerName), stateName, crossFadeTime);
}

void SetAnimationLayerAndState(Animator* animator, int layerIndex, AnimatorName stateName, float crossFadeTime) {
    // The test of the index is what makes an unknown layer do nothing.
    if (animator && layerIndex >= 0)
        animator->CrossFade(stateName, crossFadeTime, layerIndex);
}

bool HasParameter(const Animator& animator, AnimatorName parameter) {
    return FindParameter(animator, parameter) != nullptr;
}

bool HasParameter(const Animator& animator, AnimatorName parameter, AnimatorParameterType type) {
    const AnimatorParameter* found = FindParameter(animator, parameter);
    return found && found->type == type;
}

} // namespace BrindleTools::AnimationExtensions
