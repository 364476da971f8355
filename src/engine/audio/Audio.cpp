/*
 * Forwards the audio interface to the one AudioSystem, which keeps the clock, the speaker mode and
 * the recorder, and owns the mutex behind AudioLock.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

#include <mutex>

namespace Engine {
namespace {

// Recursive because locks nest: AudioSource::PlayStream holds one while Begin calls
// RefreshFilters, which takes another.
std::recursive_mutex audioMutex;

} // namespace

DESCRIBE_ENUM(SpeakerMode, Mono, Stereo, Quad, Surround, Surround5Point1, Surround7Point1, ProLogic);

AudioLock::AudioLock() {
    audioMutex.lock();
}

AudioLock::~AudioLock() {
    audioMutex.unlock();
}

bool Audio::OpenDevice() {
    return GetSystem<AudioSystem>().OpenDevice();
}

double Audio::dspTime() {
    // Converts mixed frames to seconds: 24000 frames at 48000 a second are 0.5.
    return static_cast<double>(GetSystem<AudioSystem>().mixdown.now()) / kSampleRate;
}

SpeakerMode Audio::speakerMode() {
    return GetSystem<AudioSystem>().speakerMode;
}

void Audio::setSpeakerMode(SpeakerMode mode) {
    auto& system = GetSystem<AudioSystem>();
    system.speakerMode = mode;
    system.mixdown.setIsMono(mode == SpeakerMode::Mono);
    // False, as the program asked for this and the device did not change.
    system.onConfigurationChanged.Fire(false);
}

Event<bool>& Audio::onConfigurationChanged() {
    return GetSystem<AudioSystem>().onConfigurationChanged;
}

void Audio::SetRecorder(Action<std::span<const float>> recorder) {
    GetSystem<AudioSystem>().recorder = std::move(recorder);
}

void Audio::Advance(int buffers) {
    GetSystem<AudioSystem>().Advance(buffers);
}

} // namespace Engine
