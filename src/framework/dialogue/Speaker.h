#pragma once

#include "framework/dialogue/LoadedDialogue.h"
#include "framework/runtime/BWBehaviour.h"

namespace Engine {
class AudioSource;
}

namespace BrindleTools {

class BWCoroutine;
class CharacterInstance;
class IDialogueService;

/// The voice of the character that its object stands for. This one plays a line's clip, and stops when that has ended.
///
/// A subclass presents the line in `SpeakInternal`, takes that down in `StopSpeakingInternal`, and says through
/// `isSpeaking` when the line is over.
class Speaker : public BWBehaviour {
    REFLECTED(Speaker, BWBehaviour);

public:
    /// For every speaker; these come first.
    static constinit inline Event<Speaker&> onBeginSpeaking;
    static constinit inline Event<Speaker&> onStopSpeaking;

    Event<const Shared<LoadedDialogueLine>&> onBeginSpeakingLine;
    Event<const Shared<LoadedDialogueLine>&> onStopSpeakingLine;

    /// Stops the current line first.
    void Speak(Shared<LoadedDialogueLine> line, bool playWhilePaused);
    /// Does nothing unless it `isSpeaking`.
    void StopSpeaking();

    const CharacterReference& characterReference() const;
    /// What it is registered as.
    const std::string& characterReferenceName() const { return characterReference().characterReferenceName(); }
    /// That of its object, or null.
    AudioSource* audioSource() const;
    /// Empty while it is idle.
    const Shared<LoadedDialogueLine>& currentDialogueLine() const { return _currentDialogueLine; }

    virtual bool isSpeaking() const { return static_cast<bool>(_currentDialogueLine); }
    /// From 0 to 1; 0 without a clip.
    virtual float linePercentComplete() const;

protected:
    virtual void BWDelayedStart();
    virtual void BWOnEnable();
    virtual void BWOnDisable();

    virtual void SpeakInternal(bool playWhilePaused);
    virtual void StopSpeakingInternal();

    /// These only fire the events.
    void FireOnBeginSpeaking();
    void FireOnStopSpeaking();

    /// Empty until its delayed start.
    Ref<IDialogueService> _dialogueService;

private:
    void Register();
    void StopAfter(Yield wait);

    mutable Ref<AudioSource> _audioSource;
    Shared<LoadedDialogueLine> _currentDialogueLine;
    mutable Ref<CharacterInstance> _characterInstance;
    bool _registered = false;
    /// Ends the current line.
    Ref<BWCoroutine> _ending;
};

} // namespace BrindleTools
