/*
 * Keeps a table with one pair for each distinct clip that a controller's states use, and looks up
 * in it which clip plays instead. Setting the controller rebuilds the table without replacements.
 * The setters then only fill in pairs that are there, so the controller has to be set before them.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Describe.h"

#include <algorithm>

namespace Engine {

DESCRIBE(AnimatorOverrideController) {}

AnimatorOverrideController::AnimatorOverrideController(AnimatorController* controller) {
    setRuntimeController(controller);
}

void AnimatorOverrideController::setRuntimeController(AnimatorController* controller) {
    _controller = controller;
    CollectClips();
    ++_version;
}

void AnimatorOverrideController::CollectClips() {
    _overrides.clear();
    if (!_controller)
        return;
    for (const AnimatorLayer& layer : _controller->layers()) {
        for (const auto& [name, state] : layer.states) {
            AnimationClip* clip = state.clip.Get();
            // A clip that three states share gets one pair, at the place where it is first met; a
            // state without a clip gets none.
            if (clip && std::ranges::none_of(_overrides, [&](const auto& pair) { return pair.original == clip; }))
                _overrides.push_back({clip, nullptr});
        }
    }
}

void AnimatorOverrideController::ApplyOverrides(std::span<const AnimationClipOverride> overrides) {
    for (const AnimationClipOverride& given : overrides) {
        for (AnimationClipOverride& pair : _overrides) {
            if (given.original && pair.original == given.original)
                pair.override = given.override;
        }
    }
    // Goes up once for the whole batch, even if no pair matched.
    ++_version;
}

AnimationClip* AnimatorOverrideController::GetOverride(std::string_view originalName) const {
    for (const AnimationClipOverride& pair : _overrides) {
        if (pair.original && pair.original->name() == originalName)
            return pair.override.Get();
    }
    return nullptr;
}

AnimationClip* AnimatorOverrideController::GetOverride(const AnimationClip& original) const {
    for (const AnimationClipOverride& pair : _overrides) {
        if (pair.original == &original)
            return pair.override.Get();
    }
    return nullptr;
}

// If two clips share the name, only the first gets the override; the overload that takes the clip
// itself can reach the second.
void AnimatorOverrideController::SetOverride(std::string_view originalName, AnimationClip* override) {
    for (AnimationClipOverride& pair : _overrides) {
        if (pair.original && pair.original->name() == originalName) {
            pair.override = override;
            ++_version;
            return;
        }
    }
}

void AnimatorOverrideController::SetOverride(const AnimationClip& original, AnimationClip* override) {
    for (AnimationClipOverride& pair : _overrides) {
        if (pair.original == &original) {
            pair.override = override;
            ++_version;
            return;
        }
    }
}

const AnimationClip* AnimatorOverrideController::Resolve(const AnimationClip* clip) const {
    if (!clip)
        return nullptr;
    // Null also comes back for a clip that is not in the table, which therefore plays as itself.
    const AnimationClip* override = GetOverride(*clip);
    return override ? override : clip;
}

} // namespace Engine
