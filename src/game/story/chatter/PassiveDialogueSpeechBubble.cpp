/*
 * Shows one line of chatter for a set time and then gives the bubble back to its manager. Showing
 * starts the time, the update runs it down, and hiding tells the listeners and returns the bubble.
 * The shown flag ties these together, so the count of speakers changes once for each opening and
 * closing, however often either is asked for.
 */
#include "game/story/chatter/PassiveDialogueSpeechBubble.h"

#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/FollowObject.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/chatter/SpeechLayout.h"
#include "game/ui/readouts/WorldSpaceScaler.h"
#include "game/world/utility/TextUtility.h"

namespace Tarn {

DESCRIBE(PassiveDialogueSpeechBubble) {
    type.Field("_layoutElement", &PassiveDialogueSpeechBubble::_layoutElement)
        .Field("_maxWidth", &PassiveDialogueSpeechBubble::_maxWidth)
        .Field("_text", &PassiveDialogueSpeechBubble::_text)
        .Field("_worldSpaceScaler", &PassiveDialogueSpeechBubble::_worldSpaceScaler);
}

void PassiveDialogueSpeechBubble::Show(std::string_view text, float autoAdvanceDuration) {
    if (!std::exchange(_shown, true))
        PassiveDialogueManager::CountSpeakers(1);
    if (_worldSpaceScaler)
        SpeechLayout::ScaleWithWorldCamera(*_worldSpaceScaler);
    sceneObject().SetActive(true);

    const std::string line = TextUtility::EvaluateVariables(text);
    if (_layoutElement)
        SpeechLayout::FitWidth(*_text, *_layoutElement, line, _maxWidth);
    // Fitting has already set this text in order to measure it, but without a layout element this
    // is the only place that does.
    _text->setText(line);
    _autoAdvanceTimer = autoAdvanceDuration;
}

void PassiveDialogueSpeechBubble::Hide() {
    // This comes before the check, so hiding a bubble that was never shown still makes it
    // inactive, without touching the count or the pool.
    sceneObject().SetActive(false);
    if (!std::exchange(_shown, false))
        return;

    if (_follow)
        _follow->setTargetObject(nullptr);
    PassiveDialogueManager::CountSpeakers(-1);
    // The listeners are taken out before they are called, so none is left over for the bubble's
    // next use. The shown flag is already false by then, so a listener that calls Hide again does
    // no harm to the count.
    ActionHelper::FireAction(std::exchange(onHidden, {}));
    if (const Ref<PassiveDialogueManager> manager = RunningGame::FindManager<PassiveDialogueManager>())
        manager->ReturnSpeechBubble(*this);
}

void PassiveDialogueSpeechBubble::Follow(Transform* target, Vector3 offset) {
    // The follower is found in Awake, so a call before that has no effect.
    if (!_follow)
        return;
    SpeechLayout::Attach(*_follow, target, offset);
    _follow->SnapToPosition();
}

void PassiveDialogueSpeechBubble::Awake() {
    _follow = GetComponent<FollowObject>();
}

void PassiveDialogueSpeechBubble::Update() {
    _autoAdvanceTimer -= Time::deltaTime();
    if (_shown && _autoAdvanceTimer <= 0)
        Hide();
}

} // namespace Tarn
