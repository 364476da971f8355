/*
 * Measures a sound file on first need and decodes it on a worker, or holds samples made at run
 * time. LoadData starts the decoding, and loadState picks up the result, so a clip stays in
 * Loading until somebody asks for its state. A streamed clip counts as loaded at once but holds no
 * samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

DESCRIBE_ENUM(AudioLoadState, Unloaded, Loading, Loaded, Failed);

DESCRIBE(AudioClip) {
    type.Attribute(FileEnding{".ogg"}).Property("length", &AudioClip::length);
}

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || std::ssize(samples) < channels)
        throw InvalidArgument("A clip needs one or two channels, a sample rate and at least one frame.");
    // Division drops an incomplete last frame: five samples in two channels make two frames. The
    // count is taken before the samples are moved away.
    _format = {.channels = channels, .sampleRate = sampleRate, .frames = std::ssize(samples) / channels};
    _samples = std::make_shared<const std::vector<float>>(std::move(samples));
    _loadState = AudioLoadState::Loaded;
}

const SoundFormat& AudioClip::format() const {
    if (!_format) {
        try {
            _format = SoundFile(Assets::PathOf(key())).format();
        } catch (const InvalidArgument& error) {
            // Fail also fills the format in, so the dereference below holds after an error too.
            Fail(error.what());
        }
    }
    return *_format;
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(format().frames) / format().sampleRate);
}

bool AudioClip::isStreamed() const {
    // A clip without a key has no file to stream from. At 48000 frames a second, 480000 frames are
    // exactly 10 seconds and still held whole.
    return !key().empty() && length() > kLongestHeldSeconds;
}

AudioLoadState AudioClip::loadState() const {
    if (_decoding && _decoding->isDone()) {
        try {
            _samples = _decoding->Get();
            _loadState = AudioLoadState::Loaded;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
        _decoding.reset();
    }
    return _loadState;
}

void AudioClip::LoadData() {
    // Measuring comes first, since it can set the state to Failed, which the next check then sees.
    const std::int64_t sampleCount = format().frames * format().channels;
    if (loadState() != AudioLoadState::Unloaded)
        return;
    if (isStreamed()) {
        _loadState = AudioLoadState::Loaded;
        return;
    }
    _loadState = AudioLoadState::Loading;
    // The task gets copies of the path and the count, so it never touches the clip.
    _decoding = Tasks::Run([path = Assets::PathOf(key()), sampleCount] {
        std::vector<float> samples(sampleCount);
        SoundFile(path).Read(samples);
        return std::make_shared<const std::vector<float>>(std::move(samples));
    });
}

void AudioClip::UnloadData() {
    // A failed clip stays failed, so the file is not tried and reported again.
    if (key().empty() || loadState() == AudioLoadState::Failed)
        return;
    _decoding.reset();
    _samples.reset();
    _loadState = AudioLoadState::Unloaded;
}

void AudioClip::Fail(std::string_view reason) const {
    Log::Error(Format("{0}: this sound cannot be played: {1}", key(), reason), this);
    _format.emplace();
    _loadState = AudioLoadState::Failed;
}

} // namespace Engine
