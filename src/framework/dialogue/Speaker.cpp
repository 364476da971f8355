/*
 * Lets a character speak one dialogue line at a time and announces its beginning and end. `Speak`
 * ends the previous line, stores the new one, fires the events and starts the audio; a coroutine
 * then calls `StopSpeaking` when the clip or a fallback time has run out. Apart from that, the
 * speaker registers with the dialogue service while it is enabled, as soon as the service is
 * known.
 */
#include "framework/dialogue/Speaker.h"

#include "engine/audio/AudioSource.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/CharacterInstance.h"

namespace BrindleTools {
namespace {

/// Answers whether it plays.
bool Play(AudioSource& source, AudioClip& clip, bool playWhilePaused) {
    // The source's own pause setting is changed only around the start of playback and then put
    // back.
    const bool ignoredPause = source.ignoresListenerPause();
    source.setIgnoresListenerPause(playWhilePaused);
    source.setClip(&clip);
    source.Play();
    source.setIgnoresListenerPause(ignoredPause);
    return source.isPlaying();
}

} // namespace

// `characterReference()` dereferences this component without a null check, so it relies on the
// requirement.
DESCRIBE(Speaker) {
    type.Attribute(RequiresComponent{&TypeOf<CharacterInstance>()});
}

void Speaker::Speak(Shared<LoadedDialogueLine> line, bool playWhilePaused) {
    StopSpeaking();
    _currentDialogueLine = std::move(line);
    FireOnBeginSpeaking();
    SpeakInternal(playWhilePaused);
}

void Speaker::StopSpeaking() {
    // Comes before the early return, so that a pending end cannot cut off a later line.
    AsyncHelper::StopBWCoroutine(std::exchange(_ending, nullptr), false);
    if (!isSpeaking())
        return;
    // The events go out while the line is still set, because listeners receive it; only then is it
    // cleared.
    FireOnStopSpeaking();
    _currentDialogueLine = nullptr;
    StopSpeakingInternal();
}

const CharacterReference& Speaker::characterReference() const {
    if (!_characterInstance)
        _characterInstance = GetComponent<CharacterInstance>();
    return _characterInstance->characterReference();
}

AudioSource* Speaker::audioSource() const {
    // Not left to the delayed start: a pooled speaker speaks before that.
    if (!_audioSource)
        _audioSource = GetComponent<AudioSource>();
    return _audioSource.Get();
}

float Speaker::linePercentComplete() const {
    const AudioSource* source = audioSource();
    const float length = source && source->clip() ? source->clip()->length() : 0;
    // At 1.5 seconds into a 6 second clip this is 0.25. The length test also avoids dividing by
    // zero.
    return length > 0 ? source->time() / length : 0;
}

void Speaker::BWDelayedStart() {
    _dialogueService = Game::instance()->services()->GetDialogueService();
    _characterInstance = GetComponent<CharacterInstance>();
    // An enable that came before this point found no service and registered nothing, so it is made
    // up for here.
    if (enabled())
        Register();
}

void Speaker::BWOnEnable() {
    Register();
}

void Speaker::BWOnDisable() {
    // The flag is exchanged only when there is a service, and a second disable does not unregister
    // again.
    if (_dialogueService && std::exchange(_registered, false))
        _dialogueService->UnregisterSpeaker(characterReferenceName(), this);
}

void Speaker::SpeakInternal(bool playWhilePaused) {
    // A listener may have stopped the line as it began.
    if (!_currentDialogueLine)
        return;
    const Ref<AudioSource> source = audioSource();
    AudioClip* clip = _currentDialogueLine->localizedAudioClip();
    // A source that did not start playing falls through to the timed end, so a line without sound
    // still finishes after its recommended duration.
    if (source && clip && Play(*source, *clip, playWhilePaused))
        StopAfter(While([source] { return source && source->isPlaying(); }));
    else if (playWhilePaused)
        StopAfter(RealDelay{_currentDialogueLine->recommendedDuration()});
    else
        StopAfter(Delay{_currentDialogueLine->recommendedDuration()});
}

void Speaker::StopSpeakingInternal() {
    if (AudioSource* source = audioSource())
        source->Stop();
}

void Speaker::FireOnBeginSpeaking() {
    ActionHelper::FireAction(onBeginSpeaking, *this);
    // Passes a copy of the handle, so the line stays alive for the listeners even if one of them
    // stops the speaker.
    ActionHelper::FireAction(onBeginSpeakingLine, Shared(_currentDialogueLine));
}

void Speaker::FireOnStopSpeaking() {
    ActionHelper::FireAction(onStopSpeaking, *this);
    ActionHelper::FireAction(onStopSpeakingLine, Shared(_currentDialogueLine));
}

void Speaker::Register() {
    // Both the delayed start and enabling call this; the flag lets only the first one through.
    if (_dialogueService && !std::exchange(_registered, true))
        _dialogueService->RegisterSpeaker(characterReferenceName(), this);
}

void Speaker::StopAfter(Yield wait) {
    // At most one ending is pending, so an earlier wait is dropped before the new one starts.
    AsyncHelper::StopBWCoroutine(_ending, false);
    _ending = AsyncHelper::StartBWCoroutine(std::move(wait), CoroutineType::Gameplay, Bind(this, [this](bool stopped) {
                                                if (!stopped)
                                                    StopSpeaking();
                                            }));
}

} // namespace BrindleTools
