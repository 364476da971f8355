/*
 * Keeps a single ambience event and swaps its asset without overlap. A request while a voice
 * sounds adds a handler to that voice's stop and then stops the event; the handler begins the new
 * asset. With no voice to wait for, the new one begins at once. _onStopAfterPlayed marks the voice
 * awaited, and clearing it cancels the switch.
 */
#include "audio/mix/AmbienceManager.h"

#include "audio/runtime/AudioSourceController.h"

namespace Murmel {
namespace {

Ref<AmbienceManager> theInstance;

} // namespace

DESCRIBE(AmbienceManager) {}

AmbienceManager* AmbienceManager::instance() {
    return theInstance.Get();
}

void AmbienceManager::Initialize() {
    if (theInstance)
        Destroy(sceneObject());
    else
        theInstance = this;
    _initialized = true;
}

void AmbienceManager::PlayAmbience(AudioAsset* ambienceAsset, const IntensityFunction& layerContainerFunction) {
    if (!ambienceAsset) {
        Log::Warning("The ambience manager is trying to play an asset that is not loaded in the ambience manager");
        return;
    }
    // The flag is set only after Begin has made an event, so the event exists here. It stays set
    // when an ambience ends by itself, which is why the voice and the event are asked as well.
    if (_ambienceIsPlaying) {
        const AudioAsset* playing = _ambienceEvent->asset();
        AudioSourceController* voice = _ambienceEvent->firstVoice();
        // One that has ended by itself may start again; a scatter between two shots has not ended.
        if (playing && playing->name() == ambienceAsset->name() && (voice || _ambienceEvent->isPlaying())) {
            Log::Info("The ambience attempting to play is already playing");
            return;
        }
        if (voice) {
            SwitchAfter(*voice, *ambienceAsset, layerContainerFunction);
            return;
        }
        Log::Info("Playing controller in ambience manager is null");
        Stop();
    }
    Begin(ambienceAsset, layerContainerFunction);
    // Asks the event, as Play may not have started anything.
    _ambienceIsPlaying = _ambienceEvent->isPlaying();
}

void AmbienceManager::Stop() {
    // Cleared before the event stops, so that a voice stopping now does not start the waiting
    // ambience.
    _onStopAfterPlayed = nullptr;
    if (_ambienceEvent)
        _ambienceEvent->Stop();
    _ambienceIsPlaying = false;
}

void AmbienceManager::Begin(AudioAsset* asset, const IntensityFunction& intensity) {
    _ambienceEvent = MakeShared<AudioEvent>(asset);
    _ambienceEvent->Play(Vector3::zero, {.intensityFunc = intensity});
}

void AmbienceManager::SwitchAfter(AudioSourceController& voice, AudioAsset& asset, const IntensityFunction& intensity) {
    voice.onStop.Add(Bind(this, [this, asset = Ref(asset), intensity](AudioSourceController& stopped) {
        if (_onStopAfterPlayed != &stopped)
            return;
        _onStopAfterPlayed = nullptr;
        Begin(asset.Get(), intensity);
    }));
    // Set before the stop, because the handler ignores a voice that is not marked, even if it is
    // called during Stop.
    _onStopAfterPlayed = voice;
    _ambienceEvent->Stop();
}

} // namespace Murmel
