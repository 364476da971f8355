#pragma once

#include "engine/animation/AnimatorTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class AnimatorController;
class AnimatorOverrideController;
class AnimatorRun;
class IPoseSource;
class Pose;
class Renderer;

enum class AnimatorUpdateMode {
    Scaled,
    /// In each fixed step.
    Physics,
    Unscaled,
};

/// What an animator does while it has renderers below it and no camera sees any of them.
enum class AnimatorCullingMode {
    AlwaysAnimate = 0,
    /// Its states, events and root motion go on, but it writes no pose.
    SkipWriting = 1,
    /// It stands still.
    Pause = 2,
};

/// The bones that an animator finds by name below its object.
enum class HumanBone { Hips, Spine, Chest, Neck, Head, LeftHand, RightHand, LeftFoot, RightFoot, Count };

/// Takes an animator's root motion in place of the animator. See `Animator::SetRootMotionHandler`.
class IRootMotionHandler {
public:
    virtual ~IRootMotionHandler() = default;

    /// After each update that wrote the pose, with `deltaPosition` and `deltaRotation` of that update.
    virtual void OnAnimatorMove(Animator& animator) = 0;
};

/// Plays a controller's states on its object and those below it. Unknown states, parameters and layers are harmless:
/// changing one does nothing, and reading one gives zero.
///
/// While it is disabled it stands still and keeps its state. Deactivating its object starts it afresh, unless it
/// `keepsStateWhileInactive`. It takes calls at any time, also before it wakes.
class Animator final : public Component {
    REFLECTED(Animator, Component);

public:
    /// As a layer: the first that has the state.
    static constexpr int kAnyLayer = -1;

    static constexpr int Hash(std::string_view name) { return AnimatorName(name).hash; }

    AnimatorController* controller() const { return _controller.Get(); }
    /// Starts afresh with it.
    void setController(AnimatorController* controller);
    /// Whether it has a controller and its object is active.
    bool isInitialized() const;
    /// Plays its runtime controller with its clips, and starts afresh when that differs from the one it had. Null
    /// goes back to the plain controller.
    void setOverrideController(AnimatorOverrideController* overrides);
    AnimatorOverrideController* overrideController() const { return _overrides.Get(); }

    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void setUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    AnimatorCullingMode cullingMode() const { return _cullingMode; }
    void setCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }
    bool keepsStateWhileInactive() const { return _keepsStateWhileInactive; }
    void setKeepsStateWhileInactive(bool keeps) { _keepsStateWhileInactive = keeps; }

    std::span<const AnimatorParameter> parameters() const;
    float GetFloat(AnimatorName parameter) const;
    void SetFloat(AnimatorName parameter, float value);
    int GetInt(AnimatorName parameter) const;
    void SetInt(AnimatorName parameter, int value);
    /// Of a trigger: whether it is set.
    bool GetBool(AnimatorName parameter) const;
    void SetBool(AnimatorName parameter, bool value);
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorName parameter);

    int layerCount() const;
    /// -1 when there is none of that name.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    bool HasState(int layer, AnimatorName state) const;
    /// Jumps to the state, also when it is the current one, and shows it at once if the animator is running.
    void Play(AnimatorName state, int layer = kAnyLayer, float normalizedTime = 0);
    /// Makes it the next state, and blends into it over a fraction of its length.
    void CrossFade(AnimatorName state, float normalizedDuration, int layer = kAnyLayer);

    /// During a transition, the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// During a transition, the state that is being entered.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// From 0 to 1.
    float TransitionProgress(int layer = 0) const;

    /// One update by hand, whatever the modes say: takes the transitions that are due, writes the values and calls
    /// events and state behaviours.
    void Advance(float seconds);

    /// Root motion: what the clips do to the position and rotation of the object itself. Unless it is applied or
    /// handled, they are written as any other value. Applied, they move the object by the change of each update, in
    /// its parent's space, instead.
    bool applyRootMotion() const { return _applyRootMotion; }
    void setApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    /// Of the last update that wrote the pose: the move in world space, and the turn about the object's own axes, by
    /// which its rotation is multiplied. Zero and the identity unless root motion is applied or handled.
    Vector3 deltaPosition() const { return _deltaPosition; }
    Quaternion deltaRotation() const { return _deltaRotation; }
    /// Hands the root motion of each update to `handler` instead of applying it, as long as `owner` lives.
    void SetRootMotionHandler(Object& owner, IRootMotionHandler& handler);
    void ClearRootMotionHandler();

    /// The object below it that has the bone's name ("Head"), unless `SetBoneName` gave another; null when there is
    /// none. Found once.
    Transform* GetBoneTransform(HumanBone bone) const;
    void SetBoneName(HumanBone bone, std::string name);

    /// Has `source` blend its clips over the layers, for as long as it lives.
    void AddOverlay(IPoseSource& source);
    /// Writes the values as they stand, without moving on.
    void WritePose();

private:
    friend class AnimatorSystem;

    void OnEnable();
    void OnDisable();
    void TearDown() override;

    /// Made on first use, and null without a controller.
    AnimatorRun* run() const;
    void Restart();
    void Tick(float seconds);
    void Step(float seconds, bool writesPose);
    bool IsOutOfSight();

    /// Measures the root's motion from the states as they move on, and applies or hands it out.
    void MoveRoot();
    bool handlesRootMotion() const;

    Ref<AnimatorController> _controller;
    Ref<AnimatorOverrideController> _overrides;
    int _overridesVersion = 0;
    bool _applyRootMotion = false;
    Vector3 _deltaPosition;
    Quaternion _deltaRotation;
    Ref<Object> _rootMotionOwner;
    IRootMotionHandler* _rootMotionHandler = nullptr;
    std::vector<std::string> _boneNames;
    mutable std::vector<Ref<Transform>> _bones;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Scaled;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool _keepsStateWhileInactive = false;

    mutable Own<AnimatorRun> _run;
    Own<Pose> _pose;
    std::vector<Ref<IPoseSource>> _overlays;
    /// Looked for when culling first needs them.
    std::optional<std::vector<Ref<Renderer>>> _renderers;
};

} // namespace Engine
