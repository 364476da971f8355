#pragma once

#include "engine/assets/Asset.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;

/// One clip of a controller and the one that plays in its place; none for the clip itself.
struct AnimationClipOverride {
    Ref<AnimationClip> original;
    Ref<AnimationClip> override;
};

/// Plays a controller's states with other clips. Each clip that the controller uses may be replaced, wherever it is
/// used. A state takes its clip as it is entered, so a change reaches a state that plays already the next time it
/// is entered.
class AnimatorOverrideController final : public Asset {
    REFLECTED(AnimatorOverrideController, Asset);

public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(AnimatorController* controller);

    AnimatorController* runtimeController() const { return _controller.Get(); }
    /// Forgets the overrides of the old one.
    void setRuntimeController(AnimatorController* controller);

    /// Of the distinct clips of the controller.
    int overridesCount() const { return static_cast<int>(_overrides.size()); }
    /// In the controller's order.
    std::span<const AnimationClipOverride> overrides() const { return _overrides; }
    /// Takes each pair whose original the controller uses; the others change nothing.
    void ApplyOverrides(std::span<const AnimationClipOverride> overrides);

    /// Null when the clip is not overridden, or the controller has no clip of that name.
    AnimationClip* GetOverride(std::string_view originalName) const;
    AnimationClip* GetOverride(const AnimationClip& original) const;
    void SetOverride(std::string_view originalName, AnimationClip* override);
    void SetOverride(const AnimationClip& original, AnimationClip* override);

    /// What plays in place of the clip.
    const AnimationClip* Resolve(const AnimationClip* clip) const;
    /// Goes up with each change, so that animators see it.
    int version() const { return _version; }

private:
    void CollectClips();

    Ref<AnimatorController> _controller;
    std::vector<AnimationClipOverride> _overrides;
    int _version = 0;
};

} // namespace Engine
