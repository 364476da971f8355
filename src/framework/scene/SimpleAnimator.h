#pragma once

#include "engine/scene/Scheduler.h"
#include "framework/runtime/BWBehaviour.h"

#include <vector>

namespace Engine {
class AnimationClip;
class AnimationGraph;
class Animator;
class AvatarMask;
} // namespace Engine

namespace BrindleTools {

/// Lays one clip at a time over whatever the animator's controller plays, fading in and out, on the whole body or
/// through a mask. Enabling it builds a graph around the animator, which starts the animator afresh; it can put the
/// animator's states and parameters back a frame later.
class SimpleAnimator final : public BWBehaviour {
    REFLECTED(SimpleAnimator, BWBehaviour);

public:
    SimpleAnimator();
    ~SimpleAnimator() override;

    /// Stops what plays; without a clip it warns and answers an empty handle.
    RoutineHandle Play(AnimationClip* clip, AvatarMask* mask = nullptr, float fadeIn = 0, float fadeOut = 0);
    RoutineHandle Crossfade(AnimationClip* clip, float fadeIn, float fadeOut, AvatarMask* mask = nullptr);
    RoutineHandle PlayOnUpperBody(AnimationClip* clip);
    RoutineHandle CrossfadeOnUpperBody(AnimationClip* clip, float fadeIn, float fadeOut);
    /// Takes the clip out of the graph at once.
    void Stop();

    bool isInitialized() const { return _initailized; }
    /// For the editor: changes nothing.
    bool UpdateSyncedAnimatorLayers() { return false; }

    /// Null while it is disabled.
    AnimationGraph* graph() const { return _simpleAnimationGraph.Get(); }
    /// Of the overlay clip; 0 without one.
    float overlayWeight() const;

private:
    void BWOnEnable();
    void BWOnDisable();

    Routine IERestoreAnimatorState(std::vector<int> stateHashes, std::vector<float> stateTimes,
                                   std::vector<int> parameterHashes, std::vector<double> parameterValues);
    Routine IEPlayAnimation(Ref<AnimationClip> clip, float fadeIn, float fadeOut, Ref<AvatarMask> mask);
    void RemoveOverlay();

    bool _restoreAnimatorStateAfterInitializing = true;
    /// Layers whose state is not put back.
    std::vector<int> _syncedAnimatorLayers;
    Ref<AvatarMask> _upperBodyMask;
    Own<AnimationGraph> _simpleAnimationGraph;
    /// Whether the graph's input 1 has a clip.
    bool _simpleAnimationPlayable = false;
    Ref<Animator> _animRef;
    RoutineHandle _currentCoroutine;
    bool _initailized = false;
};

} // namespace BrindleTools
