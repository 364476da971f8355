#pragma once

// Stage directions: short runs of animation steps that designers give a character's animator.

#include "engine/assets/Asset.h"
#include "engine/scene/Scheduler.h"
#include "framework/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class Animator;
class AvatarMask;
} // namespace Engine

namespace BrindleTools {

/// How a stage direction chooses its directions.
enum class AnimationTriggerOrder {
    /// Every one, in list order.
    Sequenced = 0,
    /// The one at the input's variant.
    Variants = 1,
    Random = 2,
};

/// What every direction of a play is given.
struct StageDirectionInputData {
    REFLECTED(StageDirectionInputData);

    Ref<Animator> animator;
    /// The index that `Variants` order takes.
    int variant = 0;
    /// Carried along; no direction reads it.
    float holdTime = 0;
};

/// The kind of an old-style step.
enum class AnimationTriggerType { None = 0, PlayState = 1, SetTrigger = 2, SetBool = 3, PlayClip = 4 };

/// An old-style step, which a stage direction turns into a direction as it is first played.
struct AnimationEntry {
    REFLECTED(AnimationEntry);

    AnimationTriggerType triggerType = AnimationTriggerType::None;
    /// A state, trigger or bool parameter.
    std::string animString;
    int animLayer = 0;
    bool animBool = false;
    /// Of a cross-fade, from 0 to 1.
    float fadeTime = 0;
    Ref<AnimationClip> animClip;
    Ref<AvatarMask> animMask;
    /// Before the next step; for a clip, after the clip. May be negative.
    float postDelay = 0;
};

/// One step of a stage direction: it acts in the first frame of its routine, then waits.
class AnimationDirection : public Object {
    REFLECTED(AnimationDirection, Object);

public:
    /// The step is over when the routine ends.
    virtual Routine IEPlay(StageDirectionInputData data) = 0;
};

using AnimationDirections = std::vector<Shared<AnimationDirection>>;

/// A run of directions for one character's animator. The same asset may play for several callers at once.
class StageDirection final : public Asset {
    REFLECTED(StageDirection, Asset);

public:
    AnimationTriggerOrder order() const { return _order; }
    void setOrder(AnimationTriggerOrder order) { _order = order; }
    /// Entries may be empty.
    const AnimationDirections& directions() const { return _directions; }
    AnimationDirections& directions() { return _directions; }
    std::vector<AnimationEntry>& animations() { return _animations; }

    /// Run it as a `Gameplay` routine.
    Routine IEPlay(StageDirectionInputData data);
    /// Turns the old-style steps into directions, once.
    void Convert();

private:
    std::vector<AnimationEntry> _animations;
    AnimationTriggerOrder _order = AnimationTriggerOrder::Sequenced;
    AnimationDirections _directions;
};

/// Cross-fades to a state, then waits for its length, or for a time of its own.
class PlayStateAnimationDirection final : public AnimationDirection {
    REFLECTED(PlayStateAnimationDirection, AnimationDirection);

public:
    PlayStateAnimationDirection() = default;
    PlayStateAnimationDirection(std::string state, int layer, float fadeTime, bool useStateDuration, float addDuration);
    Routine IEPlay(StageDirectionInputData data) override;

private:
    std::string _state;
    int _layer = 0;
    /// A fraction of the state's length, from 0 to 1.
    float _fadeTime = 0.5F;
    bool _useStateDuration = true;
    /// May be negative.
    float _addDuration = 0;
};

class SetTriggerAnimationDirection final : public AnimationDirection {
    REFLECTED(SetTriggerAnimationDirection, AnimationDirection);

public:
    SetTriggerAnimationDirection() = default;
    SetTriggerAnimationDirection(std::string trigger, float waitDuration);
    Routine IEPlay(StageDirectionInputData data) override;

private:
    std::string _trigger;
    float _waitDuration = 0;
};

class SetBoolAnimationDirection final : public AnimationDirection {
    REFLECTED(SetBoolAnimationDirection, AnimationDirection);

public:
    SetBoolAnimationDirection() = default;
    SetBoolAnimationDirection(std::string param, bool value, float waitDuration);
    Routine IEPlay(StageDirectionInputData data) override;

private:
    std::string _param;
    bool _value = true;
    float _waitDuration = 0;
};

class SetIntAnimationDirection final : public AnimationDirection {
    REFLECTED(SetIntAnimationDirection, AnimationDirection);

public:
    SetIntAnimationDirection() = default;
    SetIntAnimationDirection(std::string param, int value, float waitDuration);
    Routine IEPlay(StageDirectionInputData data) override;

private:
    std::string _param;
    int _value = 0;
    float _waitDuration = 0;
};

/// Lays a clip over the character through its `SimpleAnimator`, and waits for the clip's length.
class PlayClipAnimationDirection final : public AnimationDirection {
    REFLECTED(PlayClipAnimationDirection, AnimationDirection);

public:
    PlayClipAnimationDirection() = default;
    PlayClipAnimationDirection(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float addDuration);
    Routine IEPlay(StageDirectionInputData data) override;

private:
    Ref<AnimationClip> _clip;
    Ref<AvatarMask> _mask;
    /// May be negative.
    float _addDuration = 0;
    float _fadeIn = 0.25F;
    float _fadeOut = 0.25F;
};

/// Plays another stage direction, and waits for it or for a time of its own while it plays on.
class NestedAnimationDirection final : public AnimationDirection {
    REFLECTED(NestedAnimationDirection, AnimationDirection);

public:
    Routine IEPlay(StageDirectionInputData data) override;

    Ref<StageDirection> _direction;
    bool _overrideDuration = false;
    float _duration = 0;
};

/// Waits that many scaled seconds; up to the next frame for none.
Routine IEWaitDirectionTime(float seconds);

} // namespace BrindleTools
