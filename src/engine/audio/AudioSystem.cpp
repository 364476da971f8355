/*
 * Once a frame, this replaces a lost device, moves mixer transitions on and has the sources commit
 * their settings to their channels. With a device, rendering is left to it; without one, the
 * frame's time is turned into whole buffers rendered here. `Add` and `Remove` keep the list of
 * sources and the channels of the mixdown in step.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr double kBufferSeconds = double{Audio::kBufferFrames} / Audio::kSampleRate;

} // namespace

DESCRIBE(AudioSystem) {}

AudioSystem::AudioSystem() {
    RunIn(Phase::Audio, {this, &AudioSystem::Update});
}

bool AudioSystem::OpenDevice() {
    try {
        // `emplace` destroys the old device first, so a failure leaves none and the frames take
        // over the clock.
        _device.emplace(mixdown);
    } catch (const InvalidOperation& error) {
        Log::Warning(Format("There will be no sound, as no audio device could be opened: {0}", error.what()));
    }
    return _device.has_value();
}

void AudioSystem::Advance(int buffers) {
    for (int i = 0; i < buffers && !_device; ++i) {
        CommitSources(0);
        RenderBuffer();
    }
}

void AudioSystem::Add(AudioSource& source, Channel& channel) {
    _sources.emplace_back(source);
    mixdown.Add(channel);
}

void AudioSystem::Remove(AudioSource& source, Channel& channel) {
    std::erase(_sources, &source);
    mixdown.Remove(channel);
}

void AudioSystem::Update() {
    if (_device && _device->isLost()) {
        OpenDevice();
        onConfigurationChanged.Fire(true);
    }

    const float deltaTime = Time::unscaledDeltaTime();
    // The loop walks a list of its own because it erases from the set. Mixers that are gone are
    // dropped too.
    for (const Ref<AudioMixer>& mixer : mixersInTransition.ToList()) {
        if (!mixer || !mixer->AdvanceTransition(deltaTime))
            mixersInTransition.erase(mixer);
    }
    CommitSources(deltaTime);
    mixdown.DropUnusedBuses();

    if (_device)
        return;
    // The remainder carries over: were a buffer 0.02 s, a frame of 0.05 s would render two and
    // leave 0.01 s.
    for (_lead += deltaTime; _lead >= kBufferSeconds; _lead -= kBufferSeconds)
        RenderBuffer();
}

void AudioSystem::CommitSources(float deltaTime) {
    // Sorting puts the lowest numbers first and keeps the order of equals, so that these do not
    // swap places between frames. Of 70 sources, the last six go unheard.
    if (std::ssize(_sources) > kMostHeardSources)
        std::ranges::stable_sort(_sources, {}, [](const Ref<AudioSource>& source) { return source->priority(); });

    // From the end, because a source whose sound is over leaves the list.
    for (auto i = std::ssize(_sources) - 1; i >= 0; --i)
        _sources[i]->Commit(isMixing() && i < kMostHeardSources, deltaTime);
}

void AudioSystem::RenderBuffer() {
    if (!recorder) {
        mixdown.Render({});
        return;
    }
    std::array<float, Audio::kBufferSamples> buffer;
    mixdown.Render(buffer);
    recorder(buffer);
}

} // namespace Engine
