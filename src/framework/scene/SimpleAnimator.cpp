/*
 * Plays a single clip over the animator through a two-input graph: input 0 keeps full weight and
 * input 1 carries the clip. The graph lives from enable to disable. Each play request first stops
 * the previous one, then starts a routine that connects the clip, sets its weight once a frame and
 * disconnects it at the end. Enabling can also record the animator's states and parameters before
 * the graph is built, and a second routine puts them back once initialization is done.
 */
#include "framework/scene/SimpleAnimator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Timer.h"

namespace BrindleTools {

DESCRIBE(SimpleAnimator) {
    type.Attribute(RequiresComponent{&TypeOf<Animator>()});
    type.Field("_restoreAnimatorStateAfterInitializing", &SimpleAnimator::_restoreAnimatorStateAfterInitializing)
        .Field("_syncedAnimatorLayers", &SimpleAnimator::_syncedAnimatorLayers)
        .Field("_upperBodyMask", &SimpleAnimator::_upperBodyMask);
}

SimpleAnimator::SimpleAnimator() = default;
SimpleAnimator::~SimpleAnimator() = default;

RoutineHandle SimpleAnimator::Play(AnimationClip* clip, AvatarMask* mask, float fadeIn, float fadeOut) {
    // Comes before the null check, so a null clip still ends what is playing.
    Stop();
    if (!clip) {
        _log->LogWarning("Tried to play a null animation clip.", this);
        return nullptr;
    }
    _currentCoroutine = StartRoutine(IEPlayAnimation(clip, fadeIn, fadeOut, mask));
    return _currentCoroutine;
}

RoutineHandle SimpleAnimator::Crossfade(AnimationClip* clip, float fadeIn, float fadeOut, AvatarMask* mask) {
    return Play(clip, mask, fadeIn, fadeOut);
}

RoutineHandle SimpleAnimator::PlayOnUpperBody(AnimationClip* clip) {
    // With no upper body mask assigned, this passes null and the routine sets no mask.
    return Play(clip, _upperBodyMask.Get(), 0, 0);
}

RoutineHandle SimpleAnimator::CrossfadeOnUpperBody(AnimationClip* clip, float fadeIn, float fadeOut) {
    return Play(clip, _upperBodyMask.Get(), fadeIn, fadeOut);
}

void SimpleAnimator::Stop() {
    // A stopped routine does not reach its own clean-up, so the overlay has to be taken out here.
    RemoveOverlay();
    if (_currentCoroutine) {
        StopRoutine(_currentCoroutine);
        _currentCoroutine = nullptr;
    }
}

float SimpleAnimator::overlayWeight() const {
    return _simpleAnimationGraph && _simpleAnimationPlayable ? _simpleAnimationGraph->GetInputWeight(1) : 0;
}

void SimpleAnimator::RemoveOverlay() {
    // The flag keeps a second call from disconnecting an input that has no clip, so `Stop` can be
    // called at any time.
    if (_simpleAnimationPlayable && _simpleAnimationGraph)
        _simpleAnimationGraph->Disconnect(1);
    _simpleAnimationPlayable = false;
}

void SimpleAnimator::BWOnEnable() {
    _animRef = GetComponent<Animator>();
    // Without an animator no graph is made and `isInitialized` stays false. A play routine then
    // ends at its first check.
    if (!_animRef)
        return;
    Animator& animator = *_animRef;
    // The recording has to come before the graph is made, because building it starts the animator
    // afresh and the old states would be lost.
    if (_restoreAnimatorStateAfterInitializing) {
        std::vector<int> stateHashes;
        std::vector<float> stateTimes;
        for (int layer = 0; layer < animator.layerCount(); ++layer) {
            const AnimatorStateInfo state = animator.CurrentState(layer);
            stateHashes.push_back(state.fullPathHash);
            stateTimes.push_back(state.normalizedTime);
        }
        std::vector<int> parameterHashes;
        // One list of doubles holds each kind of parameter: an int fits exactly, and bools and
        // triggers become 1 or 0. The entries stand in the same order as `parameterHashes`.
        std::vector<double> parameterValues;
        for (const AnimatorParameter& parameter : animator.parameters()) {
            parameterHashes.push_back(parameter.nameHash);
            switch (parameter.type) {
            case AnimatorParameterType::Float: parameterValues.push_back(animator.GetFloat(parameter.nameHash)); break;
            case AnimatorParameterType::Int: parameterValues.push_back(animator.GetInt(parameter.nameHash)); break;
            default: parameterValues.push_back(animator.GetBool(parameter.nameHash) ? 1 : 0); break;
            }
        }
        StartRoutine(IERestoreAnimatorState(std::move(stateHashes), std::move(stateTimes), std::move(parameterHashes),
                                            std::move(parameterValues)));
    }
    _simpleAnimationGraph = Make<AnimationGraph>("AnimOutput", animator, 2);
    _simpleAnimationGraph->SetInputWeight(0, 1);
    _simpleAnimationGraph->Play();
    // Set last, since the restoring routine waits for it before it touches the animator.
    _initailized = true;
}

void SimpleAnimator::BWOnDisable() {
    _initailized = false;
    // Cleared along with the graph, so a later `Stop` has nothing to disconnect. A play routine
    // that resumes after this sees the null graph and ends.
    _simpleAnimationPlayable = false;
    if (_simpleAnimationGraph && _simpleAnimationGraph->IsValid())
        _simpleAnimationGraph->Destroy();
    _simpleAnimationGraph = nullptr;
}

Routine SimpleAnimator::IERestoreAnimatorState(std::vector<int> stateHashes, std::vector<float> stateTimes,
                                               std::vector<int> parameterHashes, std::vector<double> parameterValues) {
    // Yields at least once, even if initialization is already done, so the new graph gets a frame
    // before the states are put back.
    do {
        co_yield NextFrame{};
    } while (!isInitialized());
    // Fetched again after the wait, as the animator may have gone in the meantime.
    Animator* animator = _animRef.Get();
    if (!animator)
        co_return;
    for (int layer = 0; layer < static_cast<int>(stateHashes.size()); ++layer) {
        if (std::ranges::find(_syncedAnimatorLayers, layer) == _syncedAnimatorLayers.end())
            animator->Play(stateHashes[static_cast<std::size_t>(layer)], layer,
                           stateTimes[static_cast<std::size_t>(layer)]);
    }
    for (const AnimatorParameter& parameter : animator->parameters()) {
        // Matched by hash rather than by position. A parameter with no recorded value keeps what
        // it has now.
        const auto found = std::ranges::find(parameterHashes, parameter.nameHash);
        if (found == parameterHashes.end())
            continue;
        const double value = parameterValues[static_cast<std::size_t>(found - parameterHashes.begin())];
        switch (parameter.type) {
        case AnimatorParameterType::Bool: animator->SetBool(parameter.nameHash, value != 0); break;
        case AnimatorParameterType::Trigger:
            // Only a trigger that was pending is raised again; a recorded 0 leaves it alone.
            if (value != 0)
                animator->SetTrigger(parameter.nameHash);
            break;
        case AnimatorParameterType::Int: animator->SetInt(parameter.nameHash, static_cast<int>(value)); break;
        case AnimatorParameterType::Float: animator->SetFloat(parameter.nameHash, static_cast<float>(value)); break;
        }
    }
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references to the caller's variables would dangle after the first yield.
Routine SimpleAnimator::IEPlayAnimation(Ref<AnimationClip> clip, float fadeIn, float fadeOut, Ref<AvatarMask> mask) {
    if (!clip || !_simpleAnimationGraph)
        co_return;
    _simpleAnimationGraph->ConnectClip(1, *clip, 0);
    _simpleAnimationPlayable = true;
    if (mask)
        _simpleAnimationGraph->SetLayerMask(1, mask.Get());
    const float length = clip->length();
    Timer timer(length);
    while (true) {
        // Also ends when the graph was dropped by disabling, before the weight below would be set
        // on a null graph.
        if (timer.duration() - timer.value() <= Math::Epsilon || !_simpleAnimationGraph) {
            RemoveOverlay();
            co_return;
        }
        const float elapsed = timer.value();
        // A fade of zero length counts as finished, which also avoids dividing by zero. For a clip
        // of 2 seconds with both fades at 0.5, `in` is 0.5 at 0.25 seconds and `out` is 0.5 at
        // 1.75 seconds.
        const float in = fadeIn > Math::Epsilon ? Math::Clamp01(elapsed / fadeIn) : 1;
        const float out = fadeOut > Math::Epsilon ? Math::Clamp01((length - elapsed) / fadeOut) : 1;
        // The smaller one wins, so fades that overlap stay continuous. With a length of 1 and both
        // fades at 1, the weight peaks at 0.5 halfway through.
        _simpleAnimationGraph->SetInputWeight(1, std::min(in, out));
        co_yield NextFrame{};
        timer.Tick();
    }
}

} // namespace BrindleTools
