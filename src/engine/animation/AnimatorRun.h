#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"

#include <unordered_map>

namespace Engine {

class AnimatorOverrideController;
class Pose;

/// Where one animator stands in its controller. Moving on calls nobody: events and the calls for state behaviours are
/// queued until `Deliver`, so their receivers may do anything to the animator. What they cause is told at the next
/// `Deliver`.
class AnimatorRun final : public Object {
    REFLECTED(AnimatorRun, Object);

public:
    /// A state as it plays.
    struct Playback {
        const AnimatorState* state = nullptr;
        /// In the clip's seconds, without wrapping.
        double time = 0;
        /// Up to where events have been sent.
        double passedTime = 0;
        /// The state's own, or the one that overrides it.
        const AnimationClip* clip = nullptr;
        /// Where the last step began, or where it was entered in that step.
        double stepStart = 0;

        /// 0 without a clip.
        float clipLength() const;

        AnimatorStateInfo info() const;
    };

    struct Layer {
        const AnimatorLayer* definition = nullptr;
        int index = 0;
        float weight = 1;
        Playback current;
        /// Has a state only during a transition.
        Playback next;
        double fadeTime = 0;
        double fadeDuration = 0;

        float fadeProgress() const;
        /// The one whose transitions count.
        const Playback& newest() const { return next.state ? next : current; }
    };

    explicit AnimatorRun(const AnimatorController& controller, const AnimatorOverrideController* overrides = nullptr);

    /// What states that are entered from now on play in place of their own clips.
    void setOverrides(const AnimatorOverrideController* overrides) { _overrides = overrides; }
    /// The clip that the state plays.
    const AnimationClip* ClipOf(const AnimatorState& state) const;

    /// Null when there is no such parameter of that type.
    double* FindParameter(AnimatorName name, AnimatorParameterType type);
    /// Null when there is no such layer.
    Layer* FindLayer(int index);
    /// The layer of that index, or for a negative one the first, that has the state. Null when there is none.
    Layer* FindLayerWith(AnimatorName state, int index);

    void JumpTo(Layer& layer, const AnimatorState& state, float normalizedTime);
    void FadeTo(Layer& layer, const AnimatorState& state, double seconds);
    /// Each layer takes one transition at most.
    void Advance(double seconds);
    /// Queues the exit from every state. Nothing plays after that.
    void LeaveStates();

    void BlendInto(Pose& pose) const;
    /// How the root moved in the last step, blended as the layers are: by the position and rotation curves of the
    /// object itself, in its own space.
    void MeasureRootMotion(Vector3& position, Quaternion& rotation) const;
    /// Makes the calls queued so far, until this is destroyed.
    void Deliver(Animator& animator);

private:
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    /// An event, or else a hook of a state's behaviours.
    struct Call {
        const AnimationEvent* event = nullptr;
        Hook hook = nullptr;
        const AnimatorState* state = nullptr;
        AnimatorStateInfo info;
        int layer = 0;
    };

    void Enter(const Layer& layer, Playback& playback, const AnimatorState& state, float normalizedTime);
    void Leave(const Layer& layer, Playback& playback);
    void Queue(Hook hook, const Layer& layer, const Playback& playback);
    void MoveOn(Layer& layer, double seconds);
    void MoveOn(const Layer& layer, Playback& playback, double seconds);
    void FinishFade(Layer& layer);

    /// `from` is where the layer's newest state stood before this step.
    void TakeDueTransition(Layer& layer, double from);
    bool TryTransition(Layer& layer, const AnimatorTransition& transition, double from);
    void CallBehaviours(const Call& call, Animator& animator);

    Ref<const AnimatorController> _controller;
    Ref<const AnimatorOverrideController> _overrides;
    std::vector<double> _values;
    std::vector<Layer> _layers;
    std::unordered_map<const AnimatorState*, std::vector<Own<StateBehaviour>>> _behaviours;
    std::vector<Call> _calls;
    std::size_t _callsMade = 0;
    std::vector<const AnimationEvent*> _passedEvents;
};

} // namespace Engine
