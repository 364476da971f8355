/*
 * Lays clips over an animator's controller, each input with its own weight, mask and time. The
 * constructor registers the graph as an overlay of the animator, which then calls Advance in its
 * steps and BlendInto when it writes a pose. Input 0 stands for the controller and holds no clip,
 * so the loops over clips start at 1. Destroy is final: the graph stays invalid and takes no new
 * clips or weights.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/core/Describe.h"
#include "engine/scene/Time.h"

namespace Engine {

DESCRIBE(AnimationGraph) {}

// A count of 0 or below becomes 1, so front() exists and the cast never sees a negative number.
AnimationGraph::AnimationGraph(std::string outputName, Animator& target, int inputCount)
    : _outputName(std::move(outputName)), _target(&target), _inputs(static_cast<std::size_t>(std::max(inputCount, 1))) {
    _inputs.front().weight = 1;
    // The output plays the controller anew.
    target.setController(target.controller());
    target.AddOverlay(*this);
}

AnimationGraph::~AnimationGraph() = default;

bool AnimationGraph::IsValid() const {
    return !_isDestroyed && _target;
}

void AnimationGraph::Destroy() {
    _isDestroyed = true;
    _isPlaying = false;
    // Emptied rather than removed, so inputCount() stays the same. The flag is already set, so the
    // pose written below comes out without the clips.
    _inputs.assign(_inputs.size(), Input{});
    if (_target)
        _target->WritePose();
}

void AnimationGraph::Play() {
    // The clock restarts only from a standstill: time spent stopped is not added to the clips, and
    // a second Play loses none.
    if (!_isPlaying)
        _clock = Time::timeAsDouble();
    _isPlaying = true;
}

float AnimationGraph::GetInputWeight(int input) const {
    return input >= 0 && input < inputCount() ? _inputs[static_cast<std::size_t>(input)].weight : 0;
}

void AnimationGraph::SetInputWeight(int input, float weight) {
    if (input >= 0 && input < inputCount() && !_isDestroyed)
        _inputs[static_cast<std::size_t>(input)].weight = Math::Clamp01(weight);
}

void AnimationGraph::ConnectClip(int input, AnimationClip& clip, float weight) {
    if (input <= 0 || input >= inputCount() || _isDestroyed)
        return;
    Input& into = _inputs[static_cast<std::size_t>(input)];
    // The input's mask stays, so one set before connecting applies to the new clip.
    into.clip = &clip;
    into.time = 0;
    into.weight = Math::Clamp01(weight);
}

void AnimationGraph::Disconnect(int input) {
    if (input <= 0 || input >= inputCount())
        return;
    Input& from = _inputs[static_cast<std::size_t>(input)];
    from.clip = nullptr;
    from.time = 0;
    from.weight = 0;
}

bool AnimationGraph::IsConnected(int input) const {
    return input == 0 ? IsValid() : GetClip(input) != nullptr;
}

const AnimationClip* AnimationGraph::GetClip(int input) const {
    return input > 0 && input < inputCount() ? _inputs[static_cast<std::size_t>(input)].clip.Get() : nullptr;
}

double AnimationGraph::GetTime(int input) const {
    return input > 0 && input < inputCount() ? _inputs[static_cast<std::size_t>(input)].time : 0;
}

void AnimationGraph::SetLayerMask(int input, const AvatarMask* mask) {
    if (input > 0 && input < inputCount())
        _inputs[static_cast<std::size_t>(input)].mask = mask;
}

void AnimationGraph::BlendInto(Pose& pose) {
    if (!IsValid())
        return;
    for (std::size_t i = 1; i < _inputs.size(); ++i) {
        const Input& input = _inputs[i];
        if (!input.clip || input.weight <= 0)
            continue;
        pose.BeginLayer();
        pose.Blend(*input.clip, input.time, input.weight, 1, input.mask.Get());
    }
}

void AnimationGraph::Advance(double) {
    if (!IsValid() || !_isPlaying)
        return;
    // The animator's step may be unscaled or physics time: the graph keeps to the game's scaled time.
    const double now = Time::timeAsDouble();
    // A second step at the same game time adds 0, and a clock that reads earlier never turns the
    // clips back.
    const double seconds = std::max(0.0, now - _clock);
    _clock = now;
    for (std::size_t i = 1; i < _inputs.size(); ++i) {
        // Clips move on at weight 0 too, so one faded in later shows up partway through.
        if (_inputs[i].clip)
            _inputs[i].time += seconds;
    }
}

} // namespace Engine
