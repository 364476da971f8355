/*
 * Moves each layer of an animator through its states, and works out the pose, the root's motion
 * and the calls that result. `Advance` moves the playbacks, queues the events they pass and then
 * looks for a transition out of the newest state, while entering and leaving states queue the
 * hooks of their behaviours. `Deliver` empties that shared queue, and is the only place where
 * outside receivers are called. `BlendInto` and `MeasureRootMotion` just read the playbacks as the
 * last step left them, so they belong after `Advance`.
 */
#include "engine/animation/AnimatorRun.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/scene/Timing.h"

#include <algorithm>

namespace Engine {
namespace {

/// How many seconds ago the exit time was passed: 0 if that was before this step, and nothing while it is not due. In
/// a loop, an exit time up to 1 is due only as it is passed, once in each round.
std::optional<double> SinceExit(const AnimatorRun::Playback& playback, double from, float exitTime) {
    const AnimationClip* clip = playback.clip;
    const double length = playback.clipLength();
    const bool recurs = length > 0 && clip->isLooping() && exitTime <= 1;

    // Without a clip the length is 0, so the exit time is reached from the start.
    double moment = exitTime * length;
    if (!HasReached(playback.time, moment))
        return std::nullopt;
    if (recurs)
        moment += std::floor((playback.time + kTimeTolerance - moment) / length) * length;
    if (Passes(from, playback.time, moment))
        return std::max(playback.time - moment, 0.0) / playback.state->speed;
    // Matters when the conditions come true only after the exit time: a loop waits for its next
    // round, anything else leaves at once.
    return recurs ? std::nullopt : std::optional(0.0);
}

void Blend(Pose& pose, const AnimatorRun::Playback& playback, float weight, float share) {
    if (const AnimationClip* clip = playback.state ? playback.clip : nullptr)
        pose.Blend(*clip, playback.time, weight, share);
}

/// Where the clip puts the root at a time of its own, in the parts that it has curves for.
struct RootSample {
    Vector3 position;
    /// In degrees.
    Vector3 angles;
};

RootSample SampleRoot(const AnimationClip& clip, float time) {
    RootSample sample;
    for (const PropertyCurve& curve : clip.curves()) {
        const RootMotionPart part = curve.property.rootMotionPart();
        if (part == RootMotionPart::None)
            continue;
        Vector3& into = part == RootMotionPart::Position ? sample.position : sample.angles;
        const Vector4 numbers = curve.NumbersAt(time);
        // A negative channel means that the curve holds the whole vector. Otherwise it sets one
        // component and leaves the rest to other curves.
        if (curve.property.channel() < 0)
            into = {numbers.x, numbers.y, numbers.z};
        else
            into[curve.property.channel()] = numbers.x;
    }
    return sample;
}

bool HasRootCurves(const AnimationClip& clip) {
    return std::ranges::any_of(clip.curves(), [](const PropertyCurve& curve) {
        return curve.property.rootMotionPart() != RootMotionPart::None;
    });
}

/// The root's motion from one time of the clip to another, turned into the space of the root as it stood at the start.
void RootMotionOf(const AnimatorRun::Playback& playback, Vector3& position, Quaternion& rotation) {
    position = Vector3::zero;
    rotation = Quaternion::identity;
    const AnimationClip* clip = playback.state ? playback.clip : nullptr;
    // A state that stands still or plays backwards moves the root nowhere.
    if (!clip || !HasRootCurves(*clip) || playback.time <= playback.stepStart)
        return;
    const double length = clip->length();
    const auto moveOver = [&](double from, double to) {
        const RootSample a = SampleRoot(*clip, clip->LocalTime(from));
        const RootSample b =
            SampleRoot(*clip, std::abs(to - length) < 1e-9 ? static_cast<float>(length) : clip->LocalTime(to));
        const Quaternion start = Quaternion::Euler(a.angles);
        // The inverse of the start turns the way into the root's own space, and the rotation
        // gathered so far lines it up behind the earlier pieces. The position must therefore be
        // updated before the rotation.
        position += rotation * (Quaternion::Inverse(start) * (b.position - a.position));
        rotation = rotation * (Quaternion::Inverse(start) * Quaternion::Euler(b.angles));
    };
    if (!clip->isLooping() || length <= 0) {
        // Only the part before the end counts: from 1.8 to 2.3 in a clip of 2 seconds, that is the
        // last 0.2.
        moveOver(playback.stepStart, std::min(playback.time, length));
        return;
    }
    // Round by round, so that passing the end does not jump back to the start.
    double from = playback.stepStart;
    while (from < playback.time) {
        // With a length of 2, a step from 1.5 to 4.5 is cut into 1.5 to 2, 2 to 4 and 4 to 4.5.
        // The small addition makes a start that is a rounding error short of a round's end count
        // as that end, which avoids a sliver of a piece.
        const double roundEnd = (std::floor(from / length + 1e-9) + 1) * length;
        const double to = std::min(roundEnd, playback.time);
        moveOver(from, to);
        from = to;
    }
}

void MixMotion(Vector3& position, Quaternion& rotation, Vector3 addedPosition, Quaternion addedRotation, float share) {
    position = Vector3::LerpUnclamped(position, addedPosition, share);
    rotation = Quaternion::Slerp(rotation, addedRotation, share);
}

} // namespace

float AnimatorRun::Playback::clipLength() const {
    return clip ? clip->length() : 0;
}

AnimatorStateInfo AnimatorRun::Playback::info() const {
    if (!state)
        return {};
    // A state without a length is over as soon as it has been updated.
    const float length = clipLength();
    const double normalizedTime = length > 0 ? time / length : passedTime >= 0 ? 1 : 0;
    return {state->nameHash, state->fullPathHash, static_cast<float>(normalizedTime), length / state->speed};
}

float AnimatorRun::Layer::fadeProgress() const {
    // Needs no upper limit for a running fade, since `MoveOn` finishes it once its time reaches
    // the duration.
    return next.state && fadeDuration > 0 ? static_cast<float>(fadeTime / fadeDuration) : 0;
}

DESCRIBE(AnimatorRun) {}

AnimatorRun::AnimatorRun(const AnimatorController& controller, const AnimatorOverrideController* overrides)
    : _controller(controller), _overrides(overrides) {
    // The values stand in the order of the controller's parameters, because conditions refer to
    // them by index. The list does not grow after this, so pointers from `FindParameter` hold as
    // long as the run does.
    for (const AnimatorParameter& parameter : controller.parameters())
        _values.push_back(parameter.startValue);
    for (const AnimatorLayer& definition : controller.layers()) {
        Layer& layer = _layers.emplace_back(Layer{&definition, static_cast<int>(_layers.size()), definition.weight});
        // The start must name a state of the layer. Its enter hooks are only queued here and wait
        // for the first `Deliver`.
        JumpTo(layer, definition.states.at(definition.start), 0);
    }
}

const AnimationClip* AnimatorRun::ClipOf(const AnimatorState& state) const {
    return _overrides ? _overrides->Resolve(state.clip.Get()) : state.clip.Get();
}

double* AnimatorRun::FindParameter(AnimatorName name, AnimatorParameterType type) {
    const std::span<const AnimatorParameter> parameters = _controller->parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == name.hash && parameters[i].type == type)
            return &_values[i];
    }
    return nullptr;
}

AnimatorRun::Layer* AnimatorRun::FindLayer(int index) {
    return index >= 0 && index < std::ssize(_layers) ? &_layers[index] : nullptr;
}

AnimatorRun::Layer* AnimatorRun::FindLayerWith(AnimatorName state, int index) {
    for (Layer& layer : _layers) {
        if ((index < 0 || layer.index == index) && layer.definition->FindState(state))
            return &layer;
    }
    return nullptr;
}

// Breaks off a running fade: both states get their exit before the new one is entered. Leaving an
// empty playback queues nothing.
void AnimatorRun::JumpTo(Layer& layer, const AnimatorState& state, float normalizedTime) {
    Leave(layer, layer.current);
    Leave(layer, layer.next);
    Enter(layer, layer.current, state, normalizedTime);
}

void AnimatorRun::FadeTo(Layer& layer, const AnimatorState& state, double seconds) {
    // A layer holds two playbacks at most, so a fade that is still running is completed at once
    // and its target becomes the state to fade from.
    if (layer.next.state)
        FinishFade(layer);
    Enter(layer, layer.next, state, 0);
    layer.fadeTime = 0;
    layer.fadeDuration = seconds;
}

void AnimatorRun::Advance(double seconds) {
    for (Layer& layer : _layers) {
        // Has to be read before moving on, which overwrites it. If the fade ends in this step, the
        // newest playback becomes the current one but is still the same state.
        const double from = layer.newest().passedTime;
        MoveOn(layer, seconds);
        TakeDueTransition(layer, from);
        // Queued after the transition, so a state entered in this step gets its update right
        // behind its enter, and one that a jump has left gets none.
        Queue(&StateBehaviour::OnStateUpdate, layer, layer.current);
        Queue(&StateBehaviour::OnStateUpdate, layer, layer.next);
    }
}

void AnimatorRun::LeaveStates() {
    for (Layer& layer : _layers) {
        Leave(layer, layer.current);
        Leave(layer, layer.next);
    }
}

void AnimatorRun::BlendInto(Pose& pose) const {
    for (const Layer& layer : _layers) {
        pose.BeginLayer();
        Blend(pose, layer.current, layer.weight, 1);
        Blend(pose, layer.next, layer.weight, layer.fadeProgress());
    }
}

void AnimatorRun::MeasureRootMotion(Vector3& position, Quaternion& rotation) const {
    position = Vector3::zero;
    rotation = Quaternion::identity;
    for (const Layer& layer : _layers) {
        Vector3 layerPosition;
        Quaternion layerRotation;
        RootMotionOf(layer.current, layerPosition, layerRotation);
        if (layer.next.state) {
            Vector3 nextPosition;
            Quaternion nextRotation;
            RootMotionOf(layer.next, nextPosition, nextRotation);
            MixMotion(layerPosition, layerRotation, nextPosition, nextRotation, layer.fadeProgress());
        }
        MixMotion(position, rotation, layerPosition, layerRotation, layer.weight);
    }
}

void AnimatorRun::Deliver(Animator& animator) {
    // What the receivers queue waits for the next update, or a state that plays itself as it is entered would hold the
    // frame for ever. A receiver may also get here again.
    const std::size_t due = _calls.size();
    while (_callsMade < std::min(due, _calls.size()) && !isBeingDestroyed()) {
        // Copied and counted before it is made: the receiver may queue more, which can move the
        // list, or deliver in turn, which then goes on with the next call instead of repeating
        // this one.
        const Call call = _calls[_callsMade++];
        if (call.event)
            call.event->Send(animator.sceneObject());
        else
            CallBehaviours(call, animator);
    }
    _calls.erase(_calls.begin(), _calls.begin() + static_cast<std::ptrdiff_t>(std::min(_callsMade, _calls.size())));
    _callsMade = 0;
}

void AnimatorRun::Enter(const Layer& layer, Playback& playback, const AnimatorState& state, float normalizedTime) {
    const AnimationClip* clip = ClipOf(state);
    const double time = static_cast<double>(normalizedTime) * (clip ? clip->length() : 0);
    // Events count as sent up to just before the entry, so that one exactly at the entry time
    // still falls into the first step. The clip is settled here and kept until the state is left.
    playback = {&state, time, JustBefore(time), clip, time};
    Queue(&StateBehaviour::OnStateEnter, layer, playback);
}

void AnimatorRun::Leave(const Layer& layer, Playback& playback) {
    // Must come before the reset, as the call takes its state and info from the playback.
    Queue(&StateBehaviour::OnStateExit, layer, playback);
    playback = {};
}

void AnimatorRun::Queue(Hook hook, const Layer& layer, const Playback& playback) {
    // The info is a snapshot of this moment; later steps do not change what the hook is told.
    if (playback.state && !playback.state->behaviours.empty())
        _calls.push_back({.hook = hook, .state = playback.state, .info = playback.info(), .layer = layer.index});
}

void AnimatorRun::MoveOn(Layer& layer, double seconds) {
    MoveOn(layer, layer.current, seconds);
    if (!layer.next.state)
        return;
    MoveOn(layer, layer.next, seconds);
    layer.fadeTime += seconds;
    if (HasReached(layer.fadeTime, layer.fadeDuration))
        FinishFade(layer);
}

void AnimatorRun::MoveOn(const Layer& layer, Playback& playback, double seconds) {
    if (!playback.state)
        return;
    playback.stepStart = playback.time;
    playback.time += seconds * playback.state->speed;
    // Set before the return below, so that events passed while the layer has no weight are
    // dropped, not sent in a burst when the weight comes back.
    const double from = std::exchange(playback.passedTime, playback.time);
    const AnimationClip* clip = playback.clip;
    if (!clip || layer.weight <= 0)
        return;

    _passedEvents.clear();
    clip->CollectEvents(from, playback.time, _passedEvents);
    for (const AnimationEvent* event : _passedEvents)
        _calls.push_back({.event = event});
}

void AnimatorRun::FinishFade(Layer& layer) {
    Leave(layer, layer.current);
    // Keeps the times of the new state, so it plays on without a break, and empties `next`, by
    // which the rest of the code knows that no fade is running.
    layer.current = std::exchange(layer.next, {});
}

void AnimatorRun::TakeDueTransition(Layer& layer, double from) {
    const AnimatorState* state = layer.newest().state;
    if (!state)
        return;
    for (const AnimatorTransition& transition : layer.definition->transitions) {
        // Without a trigger, a transition to the state that already plays is skipped; a condition
        // that stays true would restart it in every step.
        if ((transition.target != state || transition.usesTrigger) && TryTransition(layer, transition, from))
            return;
    }
    for (const AnimatorTransition& transition : state->transitions) {
        if (TryTransition(layer, transition, from))
            return;
    }
}

bool AnimatorRun::TryTransition(Layer& layer, const AnimatorTransition& transition, double from) {
    const bool isAllowed = std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.compare(_values[condition.parameter], condition.threshold);
    });
    // Without an exit time it counts as due right now, 0 seconds late.
    const std::optional<double> late = transition.exitTime ? SinceExit(layer.newest(), from, *transition.exitTime) : 0;
    if (!isAllowed || !late)
        return false;

    // Triggers are used up only once the transition is certain, so one that still waits for its
    // exit time keeps them. Layers further on in the same step no longer see them set.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (_controller->parameters()[condition.parameter].type == AnimatorParameterType::Trigger)
            _values[condition.parameter] = 0;
    }
    if (transition.duration > 0)
        FadeTo(layer, *transition.target, transition.duration);
    else
        JumpTo(layer, *transition.target, 0);
    // The new state gets the rest of the step, so that a chain of states keeps time.
    MoveOn(layer, layer.next.state ? layer.next : layer.current, *late);
    return true;
}

void AnimatorRun::CallBehaviours(const Call& call, Animator& animator) {
    // The copies are made at the first call for the state and kept for the whole run, so what a
    // behaviour stores in itself lasts from one visit to the next.
    const auto [copies, isNew] = _behaviours.try_emplace(call.state);
    if (isNew) {
        for (const Own<StateBehaviour>& original : call.state->behaviours) {
            if (original)
                copies->second.push_back(Serialization::CloneAs(*original));
        }
    }
    // A hook that delivers in turn may add other states to the map. This list stays valid, because
    // an unordered map does not move its elements as it grows.
    for (const Own<StateBehaviour>& behaviour : copies->second) {
        if (!isBeingDestroyed())
            Guarded(&animator, [&] { ((*behaviour).*call.hook)(animator, call.info, call.layer); });
    }
}

} // namespace Engine
