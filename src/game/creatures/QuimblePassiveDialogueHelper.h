#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Tarn {

class PassiveDialogueManager;
class PassiveDialogueSpeechBubble;
class Quimble;
class QuimbleSpeaker;

/// One creature's side of the ambient chatter: whether it may speak, what it would say, and its bubble.
class QuimblePassiveDialogueHelper final : public Object {
    REFLECTED(QuimblePassiveDialogueHelper, Object);

public:
    explicit QuimblePassiveDialogueHelper(Quimble& quimble);

    Ref<QuimbleSpeaker> speaker() const { return _speaker; }
    void setSpeaker(Ref<QuimbleSpeaker> speaker) { _speaker = speaker; }

    bool IsSpeaking() const;
    bool IsOnCooldown() const;
    /// Whether it is silent, rested, free and on the screen.
    bool CanSpeak() const;
    /// Whether any of the scene's lines fits it.
    bool HasValidLocalDialogOption() const;
    /// Whether it can speak, has something to say, and the island has room for another line.
    bool CanTriggerPassiveDialog() const;
    /// One of the lines that fit it, drawn by weight.
    std::optional<TextLocalizationReference> TryGetLocalDialogOption() const;

    /// Has an idle creature stop and say such a line.
    bool TrySpeak();
    /// Shows the line, in place of the last one, for that many seconds or else the usual time.
    void Speak(const TextLocalizationReference& text, std::optional<float> overrideDuration = {});
    void StopSpeaking();

private:
    void ForgetBubble() { _speechBubble = nullptr; }

    Ref<Quimble> _quimble;
    Ref<QuimbleSpeaker> _speaker;
    Ref<PassiveDialogueManager> _passiveDialogueManager;
    Ref<Camera> _cameraCache;
    /// Until its showing ends, as another creature may get it then.
    Ref<PassiveDialogueSpeechBubble> _speechBubble;
    float _lastSpeakTime = 0;
    float _nextSpeakTime = 0;
};

} // namespace Tarn
