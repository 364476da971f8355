#include "engine/animation/AnimatorRun.h"

#include "engine/animation/Animator.h"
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
    const AnimationClip* clip = playback.state->clip.Get();
    const double length = playback.state->clipLength();
    const bool recurs = length > 0 && clip->isLooping() && exitTime <= 1;

    double moment = exitTime * length;
    if (!HasReached(playback.time, moment))
        return std::nullopt;
    if (recurs)
        moment += std::floor((playback.time + kTimeTolerance - moment) / length) * length;
    if (Passes(from, playback.time, moment))
        return std::max(playback.time - moment, 0.0) / playback.state->speed;
    return recurs ? std::nullopt : std::optional(0.0);
}

void Blend(Pose& pose, const AnimatorRun::Playback& playback, float weight, float share) {
    if (const AnimationClip* clip = playback.state ? playback.state->clip.Get() : nullptr)
        pose.Blend(*clip, playback.time, weight, share);
}

} // namespace

AnimatorStateInfo AnimatorRun::Playback::info() const {
    if (!state)
        return {};
    // A state without a length is over as soon as it has been updated.
    const float length = state->clipLength();
    const double normalizedTime = length > 0 ? time / length : passedTime >= 0 ? 1 : 0;
    return {state->nameHash, state->fullPathHash, static_cast<float>(normalizedTime), length / state->speed};
}

float AnimatorRun::Layer::fadeProgress() const {
    return next.state && fadeDuration > 0 ? static_cast<float>(fadeTime / fadeDuration) : 0;
}

DESCRIBE(AnimatorRun) {}

AnimatorRun::AnimatorRun(const AnimatorController& controller) : _controller(controller) {
    for (const AnimatorParameter& parameter : controller.parameters())
        _values.push_back(parameter.startValue);
    for (const AnimatorLayer& definition : controller.layers()) {
        Layer& layer = _layers.emplace_back(Layer{&definition, static_cast<int>(_layers.size()), definition.weight});
        JumpTo(layer, definition.states.at(definition.start), 0);
    }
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

void AnimatorRun::JumpTo(Layer& layer, const AnimatorState& state, float normalizedTime) {
    Leave(layer, layer.current);
    Leave(layer, layer.next);
    Enter(layer, layer.current, state, normalizedTime);
}

void AnimatorRun::FadeTo(Layer& layer, const AnimatorState& state, double seconds) {
    if (layer.next.state)
        FinishFade(layer);
    Enter(layer, layer.next, state, 0);
    layer.fadeTime = 0;
    layer.fadeDuration = seconds;
}

void AnimatorRun::Advance(double seconds) {
    for (Layer& layer : _layers) {
        const double from = layer.newest().passedTime;
        MoveOn(layer, seconds);
        TakeDueTransition(layer, from);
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

void AnimatorRun::Deliver(Animator& animator) {
    // What the receivers queue waits for the next update, or a state that plays itself as it is entered would hold the
    // frame for ever. A receiver may also get here again.
    const std::size_t due = _calls.size();
    while (_callsMade < std::min(due, _calls.size()) && !isBeingDestroyed()) {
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
    const double time = static_cast<double>(normalizedTime) * state.clipLength();
    playback = {&state, time, JustBefore(time)};
    Queue(&StateBehaviour::OnStateEnter, layer, playback);
}

void AnimatorRun::Leave(const Layer& layer, Playback& playback) {
    Queue(&StateBehaviour::OnStateExit, layer, playback);
    playback = {};
}

void AnimatorRun::Queue(Hook hook, const Layer& layer, const Playback& playback) {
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
    playback.time += seconds * playback.state->speed;
    const double from = std::exchange(playback.passedTime, playback.time);
    const AnimationClip* clip = playback.state->clip.Get();
    if (!clip || layer.weight <= 0)
        return;

    _passedEvents.clear();
    clip->CollectEvents(from, playback.time, _passedEvents);
    for (const AnimationEvent* event : _passedEvents)
        _calls.push_back({.event = event});
}

void AnimatorRun::FinishFade(Layer& layer) {
    Leave(layer, layer.current);
    layer.current = std::exchange(layer.next, {});
}

void AnimatorRun::TakeDueTransition(Layer& layer, double from) {
    const AnimatorState* state = layer.newest().state;
    if (!state)
        return;
    for (const AnimatorTransition& transition : layer.definition->transitions) {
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
    const std::optional<double> late = transition.exitTime ? SinceExit(layer.newest(), from, *transition.exitTime) : 0;
    if (!isAllowed || !late)
        return false;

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
    const auto [copies, isNew] = _behaviours.try_emplace(call.state);
    if (isNew) {
        for (const Own<StateBehaviour>& original : call.state->behaviours) {
            if (original)
                copies->second.push_back(Serialization::CloneAs(*original));
        }
    }
    for (const Own<StateBehaviour>& behaviour : copies->second) {
        if (!isBeingDestroyed())
            Guarded(&animator, [&] { ((*behaviour).*call.hook)(animator, call.info, call.layer); });
    }
}

} // namespace Engine
