/*
 * Plays an asset in one of two ways, settled in the constructor: containers that need time are
 * handed to a runtime, anything else playable starts a voice directly. Voices begun by
 * `StartVoice` are listed until their stop calls `Forget`, and pausing, seeking, volumes and
 * scriptable values reach them through that list. Volumes and scriptable values are also
 * remembered, so that later voices start with them.
 */
#include "audio/runtime/AudioEvent.h"

#include "audio/content/AudioRandomContainer.h"
#include "audio/runtime/AudioEventRuntime.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"

namespace Murmel {
namespace {

// `StartVoice` copies just these to a new voice. A value left out here would reach the voices
// already playing, but not later ones.
constexpr std::array kScriptables{&ScriptableValues::volume, &ScriptableValues::pitch, &ScriptableValues::pan,
                                  &ScriptableValues::spatialBlend, &ScriptableValues::spread};

} // namespace

DESCRIBE(AudioEvent) {}

// `_asset` is set only once the asset has proved playable, so an early return leaves
// `initialized()` false and `Play` without effect. While the runtime is being made, `asset()` is
// therefore still null.
AudioEvent::AudioEvent(AudioAsset* asset, const Object* defaultOwner, IAudioRTPCXProvider* xProvider,
                       XFunction getXFunc)
    : _defaultOwner(defaultOwner), _xProvider(xProvider), _getXFunc(std::move(getXFunc)) {
    if (!asset) {
        Log::Error("can't create a valid AudioEvent because the asset is null!", defaultOwner);
        return;
    }
    _runtime = AudioEventRuntime::For(*this, *asset);
    if (!_runtime && !dynamic_cast<ISoundCueProvider*>(asset)) {
        Log::Error("can't create a valid AudioEvent because the asset is not a playable asset", defaultOwner);
        return;
    }
    _asset = asset;
    // A provider that was passed in wins, then the function, then the cue's own provider. The
    // function is reached by making the event its own provider, whose `GetX` calls it; without a
    // function that `GetX` gives no value.
    if (const auto* cue = _asset.As<SoundCue>(); cue && !_xProvider && !_getXFunc)
        _xProvider = cue->rtpcxProvider();
    if (!_xProvider)
        _xProvider = this;
}

AudioSourceController* AudioEvent::firstVoice() const {
    return _playingControllers.empty() ? nullptr : _playingControllers.front().Get();
}

bool AudioEvent::isPlaying() const {
    return _runtime ? _runtime->isPlaying() : firstVoice() != nullptr;
}

bool AudioEvent::isPlayingAndNotAllFadingOut() const {
    // Without a voice, as between two shots of a scatter, nothing is fading and this holds. With
    // three voices of which two fade it holds too, while `isPlayingAndNotAnyFadingOut` does not;
    // that one also needs a voice.
    return isPlaying() && (!firstVoice() || CountFadingOut() < std::ssize(_playingControllers));
}

bool AudioEvent::isPlayingAndNotAnyFadingOut() const {
    return isPlaying() && firstVoice() && CountFadingOut() == 0;
}

bool AudioEvent::isFadingOut() const {
    return isPlaying() && CountFadingOut() > 0;
}

bool AudioEvent::hibernating() const {
    return _runtime && _runtime->hibernating();
}

void AudioEvent::Play(Vector3 worldPosition, EventPlayRequest request) {
    if (!_asset)
        return;
    if (!request.owner)
        request.owner = _defaultOwner;
    if (_runtime) {
        // The last play ends before the new one begins. The event stays registered for its
        // updates, because the new play follows at once.
        Stop({.stopUpdating = false});
        _runtime->Play(worldPosition, request);
        return;
    }
    StartVoice(*_asset, worldPosition,
               {.owner = request.owner,
                .followTransform = request.followTransform,
                .fadeInOverride = _asset.As<AudioRandomContainer>() ? -1 : request.fadeInOverride});
}

void AudioEvent::Stop(const StopOptions& options) {
    // With a runtime all the options are its own to interpret; `stopCurrent` is tested here only
    // for plain voices.
    if (_runtime)
        _runtime->Stop(options);
    else if (options.stopCurrent)
        EndVoices(_playingControllers, options);

    if (_runtime && options.stopUpdating) {
        AudioManager::DeregisterBehaviour(AudioUpdateType::LateUpdate, *this);
        AudioManager::DeregisterBehaviour(AudioUpdateType::SlowUpdate, *this);
    }
}

void AudioEvent::Pause() {
    // The list is copied, newest first, so that a voice leaving `_playingControllers` meanwhile
    // cannot upset the loop.
    ForEachOwn({_playingControllers.rbegin(), _playingControllers.rend()},
               [](AudioSourceController& voice) { voice.Pause(true); });
    if (_runtime)
        _runtime->Pause();
}

void AudioEvent::Resume() {
    ForEachOwn(std::vector(_playingControllers), [](AudioSourceController& voice) { voice.Play(); });
    if (_runtime)
        _runtime->Resume();
}

void AudioEvent::SeekTo(float time) {
    ForEachOwn(_playingControllers, [time](AudioSourceController& voice) { voice.SeekTo(time); });
}

void AudioEvent::setScriptable(float ScriptableValues::* which, float value) {
    // Stored even when nothing is playing, for `StartVoice` to pass on.
    _scriptable.*which = value;
    ForEachOwn(_playingControllers, [&](AudioSourceController& voice) { voice.setScriptable(which, value); });
}

void AudioEvent::AddVolume(const Shared<IAudioVolume>& vol, const Object* owner, bool addToExisting) {
    // A volume is listed once, however often it is added, so it is not handed to a new voice twice
    // from this list. Voices that are already playing are still given it when `addToExisting` is
    // set.
    if (std::ranges::count(_audioVolumes, vol) == 0)
        _audioVolumes.push_back(vol);
    if (addToExisting)
        ForEachOwn(_playingControllers, [&](AudioSourceController& voice) { voice.AddVolume(vol, owner); });
}

void AudioEvent::RemoveVolume(const Shared<IAudioVolume>& vol, const Object* owner, bool removeFromExisting) {
    if (removeFromExisting)
        ForEachOwn(_playingControllers, [&](AudioSourceController& voice) { voice.RemoveVolume(vol, owner); });
    std::erase(_audioVolumes, Ref<IAudioVolume>(vol));
}

void AudioEvent::AudioLateUpdate(float deltaTime) {
    if (_runtime)
        _runtime->LateUpdate(deltaTime);
}

void AudioEvent::AudioSlowUpdate(float /*deltaTime*/) {
    if (_runtime)
        _runtime->SlowUpdate();
}

AudioSourceController* AudioEvent::StartVoice(AudioAsset& source, Vector3 position, PlayRequest request) {
    // Any provider in the request is replaced by the event's, whereas the request's own volumes
    // are kept and the event's come after them.
    request.xProvider = _xProvider;
    request.volumes.insert(request.volumes.end(), _audioVolumes.begin(), _audioVolumes.end());
    AudioSourceController* voice = nullptr;
    // Tested first so that a random container plays through its own `Play` and is not reduced to a
    // single cue.
    if (auto* container = dynamic_cast<AudioRandomContainer*>(&source))
        voice = container->Play(position, std::move(request));
    else if (SoundCue* cue = source.TryGetCue())
        voice = AudioManager::Play(cue, position, std::move(request));
    if (!voice)
        return nullptr;

    // Values at or below `kUnset` count as not set and leave the voice as it is.
    for (const auto which : kScriptables) {
        if (_scriptable.*which > ScriptableValues::kUnset)
            voice->setScriptable(which, _scriptable.*which);
    }
    _playingControllers.emplace_back(voice);
    // This keeps the list to voices that have not stopped; `isPlaying` relies on it when there is
    // no runtime.
    voice->onStop.Add(this, &AudioEvent::Forget);
    return voice;
}

void AudioEvent::Forget(AudioSourceController& voice) {
    std::erase(_playingControllers, &voice);
}

// `voices` is taken by value: stopping a voice can run `Forget`, which erases from
// `_playingControllers`, and the loop must not walk a list that shrinks.
void AudioEvent::EndVoices(std::vector<Ref<AudioSourceController>> voices, const StopOptions& options) {
    std::ranges::reverse(voices);
    ForEachOwn(voices, [&](AudioSourceController& voice) {
        if (options.immediate)
            voice.Stop();
        else
            voice.FadeOut(options.fadeOutOverride);
    });
}

void AudioEvent::ForEachOwn(const std::vector<Ref<AudioSourceController>>& voices,
                            const std::function<void(AudioSourceController&)>& action) const {
    for (const Ref<AudioSourceController>& voice : voices) {
        // Ownership is checked again for each voice just before its turn, since the action on an
        // earlier one may have ended it or made the event forget it.
        if (voice && std::ranges::count(_playingControllers, voice) > 0)
            action(*voice);
    }
}

int AudioEvent::CountFadingOut() const {
    return static_cast<int>(std::ranges::count_if(
        _playingControllers, [](const Ref<AudioSourceController>& voice) { return voice && voice->isFadingOut(); }));
}

} // namespace Murmel
