/*
 * Plays out the activities in which a creature shows what it feels or thinks: awe at an object, an
 * emote, or a spoken line. Awe runs on a timer within the interaction callbacks, an emote ends
 * through a completion callback, and speech ends when polling finds the bubble closed. Emotes and
 * speech finish through ChangeToIdleState, so rewards and chained actions follow them.
 */
#include "game/creatures/activities/ExpressiveActivities.h"

#include "engine/core/Describe.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAudioHelper.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/flow/sprites/TimedEffect.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// The list must not be empty, as there would be no valid index to draw. The result refers into the
// list and lives no longer than it does.
template <class List>
const auto& RandomOf(const List& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

} // namespace

DESCRIBE(QuimbleAweInterAction) {
    type.PublicField("duration", &QuimbleAweInterAction::duration)
        .PublicField("tileRadius", &QuimbleAweInterAction::tileRadius)
        .PublicField("animationName", &QuimbleAweInterAction::animationName)
        .PublicField("passiveDialog", &QuimbleAweInterAction::passiveDialog);
}

DESCRIBE(QuimbleAweInterActionState) {}

Own<BaseQuimbleState> QuimbleAweInterAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleAweInterActionState>(*this, quimble);
}

std::vector<Vector3> QuimbleAweInterAction::GeneratePositionsForActivity(IWorldInteractable& source, const Bounds&,
                                                                         int) {
    // Every walkable cell within the radius is offered; neither the bounds nor the wanted number
    // of positions limits them.
    return PositionsOf(PathingUtility::GetWalkableNodesInRange(source.transform().position(), tileRadius));
}

void QuimbleAweInterActionState::OnBeginInteraction() {
    const QuimbleAweInterAction& action = config();
    _timer = action.duration;
    _quimble->animationHelper().PlayAnimationByName(action.animationName);
    // The line stays up for as long as the awe lasts. The check also keeps RandomOf from an empty
    // list.
    if (!action.passiveDialog.empty())
        _quimble->dialogueHelper().Speak(RandomOf(action.passiveDialog), action.duration);
}

void QuimbleAweInterActionState::OnUpdateInteraction() {
    _timer -= Time::deltaTime();
}

// The reason does not matter: an awe cut short must also take its bubble down.
void QuimbleAweInterActionState::OnComplete(EndReason) {
    _quimble->dialogueHelper().StopSpeaking();
}

DESCRIBE(QuimbleEmoteAction) {
    type.PublicField("emote", &QuimbleEmoteAction::emote)
        .PublicField("canInterrupt", &QuimbleEmoteAction::canInterrupt)
        .PublicField("sparkleCleanFxPrefab", &QuimbleEmoteAction::sparkleCleanFxPrefab);
}

DESCRIBE(QuimbleEmoteState) {}

Own<BaseQuimbleState> QuimbleEmoteAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleEmoteState>(*this, quimble);
}

// Each branch has to lead to OnEmoteComplete, since this state has no timer to end it otherwise.
void QuimbleEmoteState::OnEnter() {
    const Action<> onComplete(this, &QuimbleEmoteState::OnEmoteComplete);
    switch (config().emote) {
    case QuimbleEmote::Clean: return Sparkle();
    case QuimbleEmote::Jump:
        _quimble->audioHelper().PlayJumping();
        return _quimble->animationHelper().DoJump(onComplete);
    default: return _quimble->animationHelper().PlayAnimationByEmote(config().emote, onComplete);
    }
}

void QuimbleEmoteState::Sparkle() {
    _quimble->animationHelper().SetBlinking();
    // With no effect to wait for, the emote is over at once.
    if (!config().sparkleCleanFxPrefab)
        return OnEmoteComplete();

    // No callback is passed here, because the end of the sparkle decides when the emote is over,
    // not the end of the animation.
    _quimble->animationHelper().PlayAnimationByEmote(QuimbleEmote::Clean);
    SceneObject& sparkle =
        Instantiate(*config().sparkleCleanFxPrefab, _quimble->transform().position(), Quaternion::identity);
    // A template without a TimedEffect would never report its end, so the emote completes right
    // away instead of waiting for it.
    if (const Ref<TimedEffect> effect = sparkle.GetComponent<TimedEffect>())
        effect->onComplete.Add(this, &QuimbleEmoteState::OnEmoteComplete);
    else
        OnEmoteComplete();
}

// The sparkle is not stopped by OnExit and can finish after the creature has moved on or died;
// such a late call must not end another state.
void QuimbleEmoteState::OnEmoteComplete() {
    if (isActive())
        ChangeToIdleState();
}

// This also runs after an interruption, when a jump may be only half done.
void QuimbleEmoteState::OnExit() {
    _quimble->animationHelper().ResetPosition();
    _quimble->animationHelper().SetIdle();
}

DESCRIBE(QuimbleSpeakAction) {}
DESCRIBE(QuimbleSpeakActionState) {}

Own<BaseQuimbleState> QuimbleSpeakAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleSpeakActionState>(*this, quimble);
}

void QuimbleSpeakActionState::SetDialogLine(const TextLocalizationReference& line) {
    _quimble->dialogueHelper().Speak(line);
    _quimble->animationHelper().PlayAnimationByName(RandomOf(speakAnims));
    _quimble->audioHelper().PlaySpeechAudio();
    // From here on OnLogic watches the bubble, and its closing ends the state.
    _waitingForSpeechBubble = true;
}

void QuimbleSpeakActionState::OnLogic() {
    // Until a line is set, silence does not mean that the speech is over; without the flag the
    // state could end before its line arrives.
    if (!_waitingForSpeechBubble || _quimble->dialogueHelper().IsSpeaking())
        return;
    _quimble->animationHelper().SetIdle();
    ChangeToIdleState();
}

DESCRIBE(QuimblePassiveDialogAction) {}
DESCRIBE(QuimblePassiveDialogActionState) {}

Own<BaseQuimbleState> QuimblePassiveDialogAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimblePassiveDialogActionState>(*this, quimble);
}

void QuimblePassiveDialogActionState::OnEnter() {
    // The line is sought first, so that a creature with nothing to say leaves the shared timer as
    // it was.
    const std::optional<TextLocalizationReference> line = _quimble->dialogueHelper().TryGetLocalDialogOption();
    if (!line)
        return ChangeToIdleState();
    ServiceLocator::Get<PassiveDialogueManager>()->ResetLocalTimer();
    SetDialogLine(*line);
}

} // namespace Tarn
