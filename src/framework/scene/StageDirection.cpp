/*
 * Plays short runs of animation steps on one animator, where each step acts at once and then
 * waits. A play first turns any old-style steps into directions, then runs the whole list in
 * order, or one entry picked by the input's variant or at random. Each direction runs as a routine
 * of its own that the stage direction waits for. Steps measure their time with
 * IEWaitDirectionTime, except that a nested one may wait for the other stage direction instead. A
 * missing animator skips the acting, not the wait.
 */
#include "framework/scene/StageDirection.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarMask.h"
#include "engine/assets/Serialization.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/SimpleAnimator.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE_ENUM(AnimationTriggerOrder, Sequenced, Variants, Random);
DESCRIBE_ENUM(AnimationTriggerType, None, PlayState, SetTrigger, SetBool, PlayClip);

DESCRIBE(StageDirectionInputData) {
    type.PublicField("animator", &StageDirectionInputData::animator)
        .PublicField("variant", &StageDirectionInputData::variant)
        .PublicField("holdTime", &StageDirectionInputData::holdTime);
}

DESCRIBE(AnimationEntry) {
    type.PublicField("triggerType", &AnimationEntry::triggerType)
        .PublicField("animString", &AnimationEntry::animString)
        .PublicField("animLayer", &AnimationEntry::animLayer)
        .PublicField("animBool", &AnimationEntry::animBool)
        .PublicField("fadeTime", &AnimationEntry::fadeTime)
        .PublicField("animClip", &AnimationEntry::animClip)
        .PublicField("animMask", &AnimationEntry::animMask)
        .PublicField("postDelay", &AnimationEntry::postDelay);
}

DESCRIBE(AnimationDirection) {}

DESCRIBE(StageDirection) {
    type.Attribute(TypeIdentifierAttribute{"_stageDir"}).Attribute(FileEnding{".stagedirection"});
    // The old-style list is described beside the new one, so that an asset which still holds old
    // steps can be loaded and then converted.
    type.Field("_animations", &StageDirection::_animations)
        .Field("_order", &StageDirection::_order)
        .Field("_directions", &StageDirection::_directions);
}

DESCRIBE(PlayStateAnimationDirection) {
    type.Field("_state", &PlayStateAnimationDirection::_state)
        .Field("_layer", &PlayStateAnimationDirection::_layer)
        .Field("_fadeTime", &PlayStateAnimationDirection::_fadeTime)
        .Field("_useStateDuration", &PlayStateAnimationDirection::_useStateDuration)
        .Field("_addDuration", &PlayStateAnimationDirection::_addDuration);
}

DESCRIBE(SetTriggerAnimationDirection) {
    type.Field("_trigger", &SetTriggerAnimationDirection::_trigger)
        .Field("_waitDuration", &SetTriggerAnimationDirection::_waitDuration);
}

DESCRIBE(SetBoolAnimationDirection) {
    type.Field("_param", &SetBoolAnimationDirection::_param)
        .Field("_value", &SetBoolAnimationDirection::_value)
        .Field("_waitDuration", &SetBoolAnimationDirection::_waitDuration);
}

DESCRIBE(SetIntAnimationDirection) {
    type.Field("_param", &SetIntAnimationDirection::_param)
        .Field("_value", &SetIntAnimationDirection::_value)
        .Field("_waitDuration", &SetIntAnimationDirection::_waitDuration);
}

DESCRIBE(PlayClipAnimationDirection) {
    type.Field("_clip", &PlayClipAnimationDirection::_clip)
        .Field("_mask", &PlayClipAnimationDirection::_mask)
        .Field("_addDuration", &PlayClipAnimationDirection::_addDuration)
        .Field("_fadeIn", &PlayClipAnimationDirection::_fadeIn)
        .Field("_fadeOut", &PlayClipAnimationDirection::_fadeOut);
}

DESCRIBE(NestedAnimationDirection) {
    type.PublicField("_direction", &NestedAnimationDirection::_direction)
        .PublicField("_overrideDuration", &NestedAnimationDirection::_overrideDuration)
        .PublicField("_duration", &NestedAnimationDirection::_duration);
}

// A zero or negative time still gives up a frame, so a step that waits here does not end in the
// frame in which it acted. A clip of 1 second with -1.5 added comes to -0.5 and goes this way.
Routine IEWaitDirectionTime(float seconds) {
    if (seconds > 0)
        co_yield Delay{seconds};
    else
        co_yield NextFrame{};
}

namespace {

/// Starts a direction's or a stage direction's routine as one of its own, and answers what to wait for: nothing when
/// it is over already.
Shared<BWCoroutine> StartOwn(Routine routine) {
    return AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Gameplay);
}

// An entry of type None gives null. Playing skips it, yet it keeps its place in the list, so the
// indices that a variant counts by do not shift.
Shared<AnimationDirection> Converted(const AnimationEntry& entry) {
    switch (entry.triggerType) {
    case AnimationTriggerType::PlayState:
        // The false turns off waiting for the state's length: with a postDelay of 0.5 the step
        // lasts half a second, however long the state is.
        return MakeShared<PlayStateAnimationDirection>(entry.animString, entry.animLayer, entry.fadeTime, false,
                                                       entry.postDelay);
    case AnimationTriggerType::SetTrigger:
        return MakeShared<SetTriggerAnimationDirection>(entry.animString, entry.postDelay);
    case AnimationTriggerType::SetBool:
        return MakeShared<SetBoolAnimationDirection>(entry.animString, entry.animBool, entry.postDelay);
    case AnimationTriggerType::PlayClip:
        // An entry has no fade times for clips, so the direction keeps its defaults of 0.25 for
        // both.
        return MakeShared<PlayClipAnimationDirection>(entry.animClip, entry.animMask, entry.postDelay);
    default: return nullptr;
    }
}

Routine IEPlayDirection(Shared<AnimationDirection> direction, StageDirectionInputData data);

} // namespace

// Old steps, when there are any, replace the directions instead of joining them. Emptying the old
// list afterwards matters because each play calls this: otherwise every play would rebuild the
// directions and lose changes made to them.
void StageDirection::Convert() {
    if (!_animations.empty()) {
        _directions.clear();
        for (const AnimationEntry& entry : _animations)
            _directions.push_back(Converted(entry));
    }
    _animations.clear();
}

namespace {

/// Starts the direction as a routine of its own, and waits until it has finished.
Routine IEPlayDirection(Shared<AnimationDirection> direction, StageDirectionInputData data) {
    // The parameter lives in this routine's frame, so the step stays alive while it plays even if
    // the list drops it meanwhile.
    if (const Shared<BWCoroutine> running = StartOwn(direction->IEPlay(std::move(data))))
        co_yield running;
}

} // namespace

Routine StageDirection::IEPlay(StageDirectionInputData data) {
    // Has to come before the list is counted or indexed, as it may replace the whole list.
    Convert();
    switch (_order) {
    case AnimationTriggerOrder::Sequenced:
        // The list may change while it plays; each step looks at it as it stands.
        for (std::size_t i = 0; i < _directions.size(); ++i) {
            if (const Shared<AnimationDirection> direction = _directions[i])
                co_yield IEPlayDirection(direction, data);
        }
        break;
    case AnimationTriggerOrder::Variants:
    case AnimationTriggerOrder::Random: {
        // An empty list has nothing to choose, as a null element has nothing to play.
        if (_directions.empty())
            break;
        const int count = static_cast<int>(_directions.size());
        // A variant out of range takes the nearest end: with three directions, 7 plays index 2 and
        // -1 plays index 0. The clamp needs a count of at least one, which the check above
        // ensures.
        const int index = _order == AnimationTriggerOrder::Variants ? std::clamp(data.variant, 0, count - 1)
                                                                    : Random::Range(0, count);
        // A null choice ends the play at once; no other entry is tried in its place.
        if (const Shared<AnimationDirection> direction = _directions[static_cast<std::size_t>(index)])
            co_yield IEPlayDirection(direction, data);
        break;
    }
    }
}

PlayStateAnimationDirection::PlayStateAnimationDirection(std::string state, int layer, float fadeTime,
                                                         bool useStateDuration, float addDuration)
    : _state(std::move(state)),
      _layer(layer),
      _fadeTime(fadeTime),
      _useStateDuration(useStateDuration),
      _addDuration(addDuration) {}

Routine PlayStateAnimationDirection::IEPlay(StageDirectionInputData data) {
    float wait = _addDuration;
    if (Animator* animator = data.animator.Get()) {
        // A state that the layer lacks is not faded to, but the step still waits.
        if (animator->HasState(_layer, _state))
            animator->CrossFade(_state, _fadeTime, _layer);
        // The fade has to be asked for first, since the length is read from the state that the
        // animator goes to next. A length of 2 with an _addDuration of -0.5 waits 1.5 seconds.
        if (_useStateDuration)
            wait += animator->NextState(_layer).length;
    }
    co_yield IEWaitDirectionTime(wait);
}

SetTriggerAnimationDirection::SetTriggerAnimationDirection(std::string trigger, float waitDuration)
    : _trigger(std::move(trigger)), _waitDuration(waitDuration) {}

Routine SetTriggerAnimationDirection::IEPlay(StageDirectionInputData data) {
    // Only the call depends on the animator. The wait follows either way, so the rest of a
    // sequence keeps its timing.
    if (data.animator)
        data.animator->SetTrigger(_trigger);
    co_yield IEWaitDirectionTime(_waitDuration);
}

SetBoolAnimationDirection::SetBoolAnimationDirection(std::string param, bool value, float waitDuration)
    : _param(std::move(param)), _value(value), _waitDuration(waitDuration) {}

// The parameter stays as set once the wait is over; putting it back takes another step.
Routine SetBoolAnimationDirection::IEPlay(StageDirectionInputData data) {
    if (data.animator)
        data.animator->SetBool(_param, _value);
    co_yield IEWaitDirectionTime(_waitDuration);
}

SetIntAnimationDirection::SetIntAnimationDirection(std::string param, int value, float waitDuration)
    : _param(std::move(param)), _value(value), _waitDuration(waitDuration) {}

Routine SetIntAnimationDirection::IEPlay(StageDirectionInputData data) {
    // As with the bool, the number outlasts the step.
    if (data.animator)
        data.animator->SetInt(_param, _value);
    co_yield IEWaitDirectionTime(_waitDuration);
}

PlayClipAnimationDirection::PlayClipAnimationDirection(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float addDuration)
    : _clip(std::move(clip)), _mask(std::move(mask)), _addDuration(addDuration) {}

Routine PlayClipAnimationDirection::IEPlay(StageDirectionInputData data) {
    if (data.animator) {
        // A character without a SimpleAnimator shows no clip, but the step takes as long as if it
        // did.
        if (SimpleAnimator* simpleAnimator = data.animator->GetComponent<SimpleAnimator>())
            simpleAnimator->Play(_clip.Get(), _mask.Get(), _fadeIn, _fadeOut);
    }
    // The fades do not count: a clip of 3 seconds with an _addDuration of -0.25 waits 2.75.
    // Without a clip, _addDuration is the whole wait.
    co_yield IEWaitDirectionTime(_clip ? _clip->length() + _addDuration : _addDuration);
}

Routine NestedAnimationDirection::IEPlay(StageDirectionInputData data) {
    // With nothing to play, the step is a plain pause of _duration, even when _overrideDuration is
    // off.
    if (!_direction) {
        co_yield IEWaitDirectionTime(_duration);
        co_return;
    }
    // Started before the wait is chosen and as a separate routine, so that this step can end
    // first. With an overriding _duration of 1 and a nested play of 3 seconds, the next step
    // begins 2 seconds before the nested play is over.
    const Shared<BWCoroutine> nested = StartOwn(_direction->IEPlay(data));
    if (_overrideDuration)
        co_yield IEWaitDirectionTime(_duration);
    else if (nested)
        co_yield nested;
}

} // namespace BrindleTools
