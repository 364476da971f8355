/*
 * Plays clips through an existing animator controller by putting them in place of its placeholder
 * clips and then changing the parameters that lead to them. The delayed start wraps the controller
 * in an override controller and copies its clip pairs into a working table. A direction that
 * starts an animation edits that table, applies it, runs the slot's parameter operations and then
 * waits. The overrider keeps a slot index per configuration: starting a oneshot or a state moves
 * it on, while ending a state only reads it, and so reaches the slot begun last. Before the
 * delayed start has succeeded, directions finish at once.
 */
#include "framework/scene/AnimationOverrider.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Serialization.h"
#include "engine/scene/SceneObject.h"

namespace BrindleTools {

DESCRIBE_ENUM(BooleanOperation, SetToTrue, SetToFalse);

DESCRIBE(ParameterOperation) {}

DESCRIBE(SetBool) {
    type.PublicField("_boolName", &SetBool::_boolName).PublicField("_operation", &SetBool::_operation);
}

DESCRIBE(SetTrigger) {
    type.PublicField("_triggerName", &SetTrigger::_triggerName);
}

DESCRIBE(AnimationOverriderConfigBase) {}

DESCRIBE(AnimationOverrideOneshotInfo) {
    type.PublicField("_referenceClip", &AnimationOverrideOneshotInfo::_referenceClip)
        .PublicField("_parameterOperations", &AnimationOverrideOneshotInfo::_parameterOperations);
}

DESCRIBE(AnimationOverrideStateInfo) {
    type.PublicField("_enterReferenceClip", &AnimationOverrideStateInfo::_enterReferenceClip)
        .PublicField("_loopReferenceClip", &AnimationOverrideStateInfo::_loopReferenceClip)
        .PublicField("_exitReferenceClip", &AnimationOverrideStateInfo::_exitReferenceClip)
        .PublicField("_enterParameterOperations", &AnimationOverrideStateInfo::_enterParameterOperations)
        .PublicField("_exitParameterOperations", &AnimationOverrideStateInfo::_exitParameterOperations);
}

DESCRIBE(AnimationOverriderOneshotConfig) {
    type.Attribute(FileEnding{".oneshotconfig"});
}

DESCRIBE(AnimationOverriderStateConfig) {
    type.Attribute(FileEnding{".stateconfig"});
}

// Only the animator is described. The override controller, the working table and the slot indexes
// are built while running.
DESCRIBE(AnimationOverrider) {
    type.Field("_animator", &AnimationOverrider::_animator);
}

DESCRIBE(OverriderOneshotAnimationDirection) {
    type.PublicField("_clip", &OverriderOneshotAnimationDirection::_clip)
        .PublicField("_useClipDuration", &OverriderOneshotAnimationDirection::_useClipDuration)
        .PublicField("_addDuration", &OverriderOneshotAnimationDirection::_addDuration)
        .PublicField("_config", &OverriderOneshotAnimationDirection::_config);
}

DESCRIBE(OverriderBeginStateAnimationDirection) {
    type.PublicField("_enterClip", &OverriderBeginStateAnimationDirection::_enterClip)
        .PublicField("_loopClip", &OverriderBeginStateAnimationDirection::_loopClip)
        .PublicField("_exitClip", &OverriderBeginStateAnimationDirection::_exitClip)
        .PublicField("_useClipDuration", &OverriderBeginStateAnimationDirection::_useClipDuration)
        .PublicField("_addDuration", &OverriderBeginStateAnimationDirection::_addDuration)
        .PublicField("_config", &OverriderBeginStateAnimationDirection::_config);
}

DESCRIBE(OverriderEndStateAnimationDirection) {
    type.PublicField("_extraDuration", &OverriderEndStateAnimationDirection::_extraDuration)
        .PublicField("_config", &OverriderEndStateAnimationDirection::_config);
}

// Null has two meanings here: no base clip has the name, or the first one that has it is not
// overridden.
AnimationClip* AnimationClipOverrides::Get(std::string_view name) const {
    for (const AnimationClipOverride& pair : _pairs) {
        if (pair.original && pair.original->name() == name)
            return pair.override.Get();
    }
    return nullptr;
}

AnimationClip* AnimationClipOverrides::Get(const AnimationClip* clip) const {
    for (const AnimationClipOverride& pair : _pairs) {
        // The test on the argument keeps a null clip from matching a pair whose base clip is
        // unset.
        if (clip && pair.original == clip)
            return pair.override.Get();
    }
    return nullptr;
}

void AnimationClipOverrides::Set(std::string_view name, AnimationClip* override) {
    for (AnimationClipOverride& pair : _pairs) {
        if (pair.original && pair.original->name() == name) {
            pair.override = override;
            return;
        }
    }
}

void AnimationClipOverrides::Set(const AnimationClip* clip, AnimationClip* override) {
    // The search goes by the base clip, which stays the same when an override is set, so one
    // placeholder can be filled again and again. A null override empties the pair but keeps its
    // row.
    for (AnimationClipOverride& pair : _pairs) {
        if (clip && pair.original == clip) {
            pair.override = override;
            return;
        }
    }
}

void SetBool::Execute(Animator& animator) {
    animator.SetBool(_boolName, _operation == BooleanOperation::SetToTrue);
}

void SetTrigger::Execute(Animator& animator) {
    animator.SetTrigger(_triggerName);
}

void ParameterOperationExtensions::Execute(const ParameterOperations& parameterOperations, Animator& animator) {
    for (const Shared<ParameterOperation>& operation : parameterOperations) {
        if (operation)
            operation->Execute(animator);
    }
}

AnimationOverrider::AnimationOverrider() = default;
AnimationOverrider::~AnimationOverrider() = default;

// An animator that was assigned beforehand is kept. The search may find none, so the caller has to
// test the field afterwards.
void AnimationOverrider::Reset() {
    // As it is first added: the first animator on its object or below.
    if (!_animator)
        _animator = GetComponentInChildren<Animator>(Inactive::Include);
}

// The animator is tested as well because setAnimator can clear it after the start has made the
// other two.
bool AnimationOverrider::isReady() const {
    return _overrideAnimator && _stateOverrides && _animator;
}

// Without an animator this stops before making anything, so isReady stays false and directions
// skip this overrider.
void AnimationOverrider::BWDelayedStart() {
    Reset();
    if (!_animator)
        return;
    AnimatorController* controller = _animator->controller();
    _overrideAnimator = Make<AnimatorOverrideController>(controller);
    _overrideAnimator->setName("OVERRIDABLE " + (controller ? controller->name() : std::string()));
    _animator->setOverrideController(_overrideAnimator.Get());
    _stateOverrides = std::make_unique<AnimationClipOverrides>(_overrideAnimator->overridesCount());
    // The table has to start with a row for each clip of the controller, since Set only changes
    // rows that exist. With an empty table, overrides would be dropped without a sign.
    for (const AnimationClipOverride& pair : _overrideAnimator->overrides())
        _stateOverrides->pairs().push_back(pair);
}

// The first question about a configuration stores 0 for it; later ones find the stored index. The
// indexes belong to this overrider, so two characters that share a configuration go through its
// slots independently.
int AnimationOverrider::GetOverrideIndex(const AnimationOverriderConfigBase& animationConfigScriptableObject) {
    return _overrideIndexes.try_emplace(&animationConfigScriptableObject, 0).first->second;
}

// The index moves before it is returned, so with three slots the answers run 1, 2, 0, 1. With one
// slot the answer stays 0, and with none the test avoids a remainder by zero.
int AnimationOverrider::IncrementOverrideIndex(const AnimationOverriderConfigBase& animationConfigScriptableObject) {
    int& index = _overrideIndexes.try_emplace(&animationConfigScriptableObject, 0).first->second;
    const int count = animationConfigScriptableObject.infoCount();
    index = count > 0 ? (index + 1) % count : 0;
    return index;
}

// Passing false for applyOverrides changes only the table, which lets a caller set several clips
// and apply them together. Before the delayed start there is no table, and the call does nothing.
void AnimationOverrider::OverrideAnimation(const AnimationClip* oldClip, AnimationClip* newClip, bool applyOverrides) {
    if (!_stateOverrides)
        return;
    _stateOverrides->Set(oldClip, newClip);
    if (applyOverrides)
        ApplyOverrides();
}

// Hands over the whole table rather than the latest change, so clips set earlier for other slots
// are included.
void AnimationOverrider::ApplyOverrides() {
    if (_overrideAnimator && _stateOverrides)
        _overrideAnimator->ApplyOverrides(_stateOverrides->pairs());
}

namespace {

/// The overrider that a direction drives; null when it cannot take the direction yet.
AnimationOverrider* ReadyOverrider(const StageDirectionInputData& data) {
    // The overrider is looked up from the animator in the data. Clips go to the overrider's own
    // animator but parameters go to the one in the data, so the two must be the same for a clip to
    // play.
    AnimationOverrider* overrider = data.animator ? data.animator->GetComponent<AnimationOverrider>() : nullptr;
    return overrider && overrider->isReady() ? overrider : nullptr;
}

} // namespace

// The data is taken by value because the routine suspends at its wait, and a reference to the
// caller's data might not outlive that.
Routine OverriderOneshotAnimationDirection::IEPlay(StageDirectionInputData data) {
    AnimationOverrider* overrider = ReadyOverrider(data);
    // The count is tested because GetOverrideInfo takes a remainder by it and must not be called
    // on an empty configuration.
    if (!_clip || !_config || _config->infoCount() == 0 || !overrider)
        co_return;
    // Moving on for each play lets a second oneshot use another placeholder, where there are at
    // least two, instead of replacing the clip that may still be playing.
    const int index = overrider->IncrementOverrideIndex(*_config);
    const AnimationOverrideOneshotInfo& info = _config->GetOverrideInfo(index);
    // The clip goes in before the parameters change, so the controller finds the new clip when it
    // enters the state.
    overrider->OverrideAnimation(info._referenceClip.Get(), _clip.Get(), true);
    ParameterOperationExtensions::Execute(info._parameterOperations, *data.animator);
    // A clip of 2 seconds with an added -0.5 waits for 1.5. Without the clip's duration, the added
    // time is the whole wait.
    co_yield IEWaitDirectionTime(_useClipDuration ? _clip->length() + _addDuration : _addDuration);
}

// The configuration is not among the arguments. It has to be assigned before playing, or IEPlay
// ends at once.
OverriderBeginStateAnimationDirection::OverriderBeginStateAnimationDirection(Ref<AnimationClip> enterClip,
                                                                             Ref<AnimationClip> loopClip,
                                                                             Ref<AnimationClip> exitClip,
                                                                             bool useClipDuration, float addDuration)
    : _enterClip(std::move(enterClip)),
      _loopClip(std::move(loopClip)),
      _exitClip(std::move(exitClip)),
      _useClipDuration(useClipDuration),
      _addDuration(addDuration) {}

Routine OverriderBeginStateAnimationDirection::IEPlay(StageDirectionInputData data) {
    AnimationOverrider* overrider = ReadyOverrider(data);
    // All three clips are required, so a state is never begun with some of its placeholders
    // unfilled by the direction.
    if (!_enterClip || !_loopClip || !_exitClip || !_config || _config->infoCount() == 0 || !overrider)
        co_return;
    const int index = overrider->IncrementOverrideIndex(*_config);
    const AnimationOverrideStateInfo& info = _config->GetOverrideInfo(index);
    // The three changes are held back and applied once, so the controller does not get a mixture
    // of this state's clips and those of an earlier one.
    overrider->OverrideAnimation(info._enterReferenceClip.Get(), _enterClip.Get(), false);
    overrider->OverrideAnimation(info._loopReferenceClip.Get(), _loopClip.Get(), false);
    overrider->OverrideAnimation(info._exitReferenceClip.Get(), _exitClip.Get(), false);
    overrider->ApplyOverrides();
    ParameterOperationExtensions::Execute(info._enterParameterOperations, *data.animator);
    // The wait covers the enter clip and one pass of the loop, not the exit clip, which belongs to
    // the end direction. Enter 0.5, loop 2 and added 0.25 give 2.75 seconds.
    co_yield IEWaitDirectionTime(_useClipDuration ? _enterClip->length() + _loopClip->length() + _addDuration
                                                  : _addDuration);
}

// No clip is set here, since the begin direction already put the exit clip in its slot.
Routine OverriderEndStateAnimationDirection::IEPlay(StageDirectionInputData data) {
    AnimationOverrider* overrider = ReadyOverrider(data);
    if (!_config || _config->infoCount() == 0 || !overrider)
        co_return;
    // The index is read without moving it. If the last begin used slot 2, this takes the exit
    // operations of slot 2; after two begins in a row, only the later slot can be reached. If
    // nothing was begun, it is slot 0.
    const AnimationOverrideStateInfo& info = _config->GetOverrideInfo(overrider->GetOverrideIndex(*_config));
    ParameterOperationExtensions::Execute(info._exitParameterOperations, *data.animator);
    // A negative extra duration counts as zero, so -1 waits for 0 seconds.
    co_yield IEWaitDirectionTime(std::max(_extraDuration, 0.0F));
}

} // namespace BrindleTools
