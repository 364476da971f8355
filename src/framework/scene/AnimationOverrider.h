#pragma once

// Plays any clip through a character's own controller: the controller has placeholder states, and a configuration
// names them and the parameters that enter them.

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/Asset.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/StageDirection.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace BrindleTools {

/// Pairs of a clip that the controller uses and the clip that plays in its place, or none.
class AnimationClipOverrides {
public:
    explicit AnimationClipOverrides(int capacity) { _pairs.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

    std::vector<AnimationClipOverride>& pairs() { return _pairs; }
    const std::vector<AnimationClipOverride>& pairs() const { return _pairs; }

    /// Of the first pair whose base clip has the name, exactly; null when none has.
    AnimationClip* Get(std::string_view name) const;
    AnimationClip* Get(const AnimationClip* clip) const;
    /// The first pair's; nothing when none matches.
    void Set(std::string_view name, AnimationClip* override);
    void Set(const AnimationClip* clip, AnimationClip* override);

private:
    std::vector<AnimationClipOverride> _pairs;
};

/// One change of an animator parameter.
class ParameterOperation : public Object {
    REFLECTED(ParameterOperation, Object);

public:
    virtual void Execute(Animator& animator) = 0;
};

using ParameterOperations = std::vector<Shared<ParameterOperation>>;

enum class BooleanOperation { SetToTrue = 0, SetToFalse = 1 };

class SetBool final : public ParameterOperation {
    REFLECTED(SetBool, ParameterOperation);

public:
    void Execute(Animator& animator) override;

    std::string _boolName;
    BooleanOperation _operation = BooleanOperation::SetToTrue;
};

class SetTrigger final : public ParameterOperation {
    REFLECTED(SetTrigger, ParameterOperation);

public:
    void Execute(Animator& animator) override;

    std::string _triggerName;
};

namespace ParameterOperationExtensions {
/// Every operation that is there, in order.
void Execute(const ParameterOperations& parameterOperations, Animator& animator);
} // namespace ParameterOperationExtensions

/// A list of placeholder slots.
class AnimationOverriderConfigBase : public Asset {
    REFLECTED(AnimationOverriderConfigBase, Asset);

public:
    virtual int infoCount() const { return 0; }
};

template <class Info>
class AnimationOverriderConfig : public AnimationOverriderConfigBase {
    REFLECTED_TEMPLATE(AnimationOverriderConfig, AnimationOverriderConfigBase) {
        type.Field("_overrideInfo", &AnimationOverriderConfig::_overrideInfo);
    }

public:
    int infoCount() const override { return static_cast<int>(_overrideInfo.size()); }
    /// Counts round. The configuration must have slots.
    const Info& GetOverrideInfo(int index) const {
        const int count = infoCount();
        return _overrideInfo[static_cast<std::size_t>(((index % count) + count) % count)];
    }
    std::vector<Info>& overrideInfo() { return _overrideInfo; }

protected:
    std::vector<Info> _overrideInfo;
};

/// A one-shot slot: its placeholder clip, and what makes the controller play it.
struct AnimationOverrideOneshotInfo {
    REFLECTED(AnimationOverrideOneshotInfo);

    Ref<AnimationClip> _referenceClip;
    ParameterOperations _parameterOperations;
};

/// A slot of a state in three parts.
struct AnimationOverrideStateInfo {
    REFLECTED(AnimationOverrideStateInfo);

    Ref<AnimationClip> _enterReferenceClip;
    Ref<AnimationClip> _loopReferenceClip;
    Ref<AnimationClip> _exitReferenceClip;
    ParameterOperations _enterParameterOperations;
    ParameterOperations _exitParameterOperations;
};

class AnimationOverriderOneshotConfig final : public AnimationOverriderConfig<AnimationOverrideOneshotInfo> {
    REFLECTED(AnimationOverriderOneshotConfig, AnimationOverriderConfig<AnimationOverrideOneshotInfo>);
};

class AnimationOverriderStateConfig final : public AnimationOverriderConfig<AnimationOverrideStateInfo> {
    REFLECTED(AnimationOverriderStateConfig, AnimationOverriderConfig<AnimationOverrideStateInfo>);
};

/// Sits on an animator's object, and puts clips into the slots of its controller through an override controller.
class AnimationOverrider : public BWBehaviour {
    REFLECTED(AnimationOverrider, BWBehaviour);

public:
    AnimationOverrider();
    ~AnimationOverrider() override;

    Animator* animator() const { return _animator.Get(); }
    void setAnimator(Animator* animator) { _animator = animator; }
    /// Whether its delayed start has made the override controller.
    bool isReady() const;

    /// The slot last used for the configuration; 0 at first.
    int GetOverrideIndex(const AnimationOverriderConfigBase& animationConfigScriptableObject);
    /// Moves on to the next slot, round, and answers it.
    int IncrementOverrideIndex(const AnimationOverriderConfigBase& animationConfigScriptableObject);
    void OverrideAnimation(const AnimationClip* oldClip, AnimationClip* newClip, bool applyOverrides);
    void ApplyOverrides();

protected:
    virtual void BWDelayedStart();

    Ref<Animator> _animator;
    Own<AnimatorOverrideController> _overrideAnimator;
    std::unique_ptr<AnimationClipOverrides> _stateOverrides;
    std::unordered_map<Ref<const AnimationOverriderConfigBase>, int> _overrideIndexes;

private:
    void Reset();
};

/// Plays one clip in the next one-shot slot.
class OverriderOneshotAnimationDirection final : public AnimationDirection {
    REFLECTED(OverriderOneshotAnimationDirection, AnimationDirection);

public:
    Routine IEPlay(StageDirectionInputData data) override;

    Ref<AnimationClip> _clip;
    bool _useClipDuration = true;
    /// May be negative.
    float _addDuration = 0;
    Ref<AnimationOverriderOneshotConfig> _config;
};

/// Begins a state of three clips in the next state slot.
class OverriderBeginStateAnimationDirection final : public AnimationDirection {
    REFLECTED(OverriderBeginStateAnimationDirection, AnimationDirection);

public:
    OverriderBeginStateAnimationDirection() = default;
    OverriderBeginStateAnimationDirection(Ref<AnimationClip> enterClip, Ref<AnimationClip> loopClip,
                                          Ref<AnimationClip> exitClip, bool useClipDuration, float addDuration);
    Routine IEPlay(StageDirectionInputData data) override;

    Ref<AnimationClip> _enterClip;
    Ref<AnimationClip> _loopClip;
    Ref<AnimationClip> _exitClip;
    bool _useClipDuration = false;
    /// May be negative.
    float _addDuration = 0;
    Ref<AnimationOverriderStateConfig> _config;
};

/// Ends the state that the last begin-state direction of the configuration began.
class OverriderEndStateAnimationDirection final : public AnimationDirection {
    REFLECTED(OverriderEndStateAnimationDirection, AnimationDirection);

public:
    Routine IEPlay(StageDirectionInputData data) override;

    float _extraDuration = 0;
    Ref<AnimationOverriderStateConfig> _config;
};

} // namespace BrindleTools
