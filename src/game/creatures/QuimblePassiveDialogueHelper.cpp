/*
 * Decides when one creature may utter an ambient line, picks that line and runs its speech bubble.
 * The checks build on one another, from IsSpeaking and IsOnCooldown up to CanTriggerPassiveDialog.
 * TrySpeak draws a line and hands it to the creature's speak state without making a bubble; Speak
 * makes the bubble and starts the creature's own cooldown. The PassiveDialogueManager supplies the
 * options, the settings, the bubbles and a separate timer for local lines.
 */
#include "game/creatures/QuimblePassiveDialogueHelper.h"

#include "engine/core/Describe.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/chatter/PassiveDialogueSpeechBubble.h"
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

#include <algorithm>

namespace Tarn {

DESCRIBE(QuimblePassiveDialogueHelper) {}

QuimblePassiveDialogueHelper::QuimblePassiveDialogueHelper(Quimble& quimble)
    : _quimble(quimble),
      _speaker(quimble.GetComponent<QuimbleSpeaker>()),
      _passiveDialogueManager(ServiceLocator::Get<PassiveDialogueManager>()),
      _cameraCache(CameraUtility::mainCamera()) {
    if (_passiveDialogueManager) {
        const Vector2 cooldown = _passiveDialogueManager->config()->localQuimbleMessageCooldownSeconds;
        // The first wait is drawn at random, so creatures made together need not fall due
        // together; the later waits set in Speak are of fixed length.
        _nextSpeakTime = _lastSpeakTime + Random::Range(cooldown.x, cooldown.y);
    }
}

bool QuimblePassiveDialogueHelper::IsSpeaking() const {
    return _speechBubble && _speechBubble->shown();
}

bool QuimblePassiveDialogueHelper::IsOnCooldown() const {
    return Time::time() < _nextSpeakTime;
}

bool QuimblePassiveDialogueHelper::CanSpeak() const {
    return !IsSpeaking() && !IsOnCooldown() && _quimble->CanInterruptCurrentState() &&
           CameraUtility::IsOnScreen(_quimble->transform().position(), _cameraCache.Get());
}

bool QuimblePassiveDialogueHelper::HasValidLocalDialogOption() const {
    return std::ranges::any_of(_passiveDialogueManager->quimbleExtraOptions(),
                               [this](const auto& option) { return option->IsValidFor(*_quimble); });
}

bool QuimblePassiveDialogueHelper::CanTriggerPassiveDialog() const {
    // The manager is tested first because HasValidLocalDialogOption dereferences it.
    return _passiveDialogueManager && _passiveDialogueManager->CanShowLocalMessage() && CanSpeak() &&
           HasValidLocalDialogOption();
}

std::optional<TextLocalizationReference> QuimblePassiveDialogueHelper::TryGetLocalDialogOption() const {
    std::vector<const PassiveDialogTextEntry*> lines;
    for (const Shared<PassiveDialogQuimbleOption>& option : _passiveDialogueManager->quimbleExtraOptions()) {
        if (!option->IsValidFor(*_quimble))
            continue;
        // Entries of every fitting option go into one pool, so an option with three entries puts
        // up three candidates against one from an option with a single entry.
        for (const PassiveDialogTextEntry& entry : option->textEntryList) {
            if (entry.weight() >= 1)
                lines.push_back(&entry);
        }
    }
    const PassiveDialogTextEntry* drawn = MathUtility::GetWeightedRandom(lines);
    return drawn ? std::optional(drawn->text) : std::nullopt;
}

bool QuimblePassiveDialogueHelper::TrySpeak() {
    if (!_passiveDialogueManager->CanShowLocalMessage() || !CanSpeak() || !_quimble->IsInState(Quimble::STATE_IDLE))
        return false;
    const std::optional<TextLocalizationReference> line = TryGetLocalDialogOption();
    // A fitting option may hold no entry of weight 1 or more, so the draw can come back empty; the
    // local timer is then left as it was.
    if (!line)
        return false;
    _passiveDialogueManager->ResetLocalTimer();
    _quimble->ChangeToSpeakState(*line);
    return true;
}

void QuimblePassiveDialogueHelper::Speak(const TextLocalizationReference& text, std::optional<float> overrideDuration) {
    const PassiveDialogueManagerConfig& config = *_passiveDialogueManager->config();
    _lastSpeakTime = Time::time();
    _nextSpeakTime = _lastSpeakTime + config.quimbleMessageCooldownSeconds;
    // Must come before the new bubble is stored, or the old one would stay up with nothing here
    // left to hide it.
    StopSpeaking();

    _speechBubble = _passiveDialogueManager->CreateSpeechBubble();
    _speechBubble->onHidden.Add(this, &QuimblePassiveDialogueHelper::ForgetBubble);
    if (_cameraCache)
        _speechBubble->transform().setRotation(_cameraCache->transform().rotation());
    _speechBubble->Follow(_speaker->followTransform(), _speaker->textBoxOffset());
    // An override of 0 still counts as given; only an absent one falls back to the configured
    // duration.
    _speechBubble->Show(text.GetValue(), overrideDuration.value_or(config.passiveDialogueDuration));
}

void QuimblePassiveDialogueHelper::StopSpeaking() {
    // The field is emptied before Hide, so a ForgetBubble fired from within Hide finds nothing
    // left to clear.
    if (const Ref<PassiveDialogueSpeechBubble> bubble = std::exchange(_speechBubble, nullptr))
        bubble->Hide();
}

} // namespace Tarn
