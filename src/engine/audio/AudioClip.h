#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Tasks.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// How many channels (one or two), frames a second and frames a sound has.
struct SoundFormat {
    int channels = 1;
    int sampleRate = 48000;
    std::int64_t frames = 0;
};

enum class AudioLoadState { Unloaded, Loading, Loaded, Failed };

/// A sound: an Ogg Vorbis file of the content, or samples made at run time. A damaged file logs one error, has no
/// length and is silent.
class AudioClip final : public Asset {
    REFLECTED(AudioClip, Asset);

public:
    /// A longer file is decoded while it plays.
    static constexpr float kLongestHeldSeconds = 10;

    AudioClip() = default;
    /// The samples are interleaved. Throws `InvalidArgument` for a format that cannot be played.
    AudioClip(std::vector<float> samples, int channels, int sampleRate);

    /// A file is measured without being decoded.
    const SoundFormat& format() const;
    /// In seconds.
    float length() const;
    bool isStreamed() const;
    /// Whether it is of any use to load it ahead of its first play.
    bool preloadsData() const { return !isStreamed(); }

    AudioLoadState loadState() const;
    /// Starts decoding on a worker, unless that has been done. A source does this when it plays the clip.
    void LoadData();
    /// Sources that are playing it play on. Samples made at run time stay.
    void UnloadData();

private:
    friend class AudioSource;

    using Samples = std::shared_ptr<const std::vector<float>>;

    void ReleaseData() override { UnloadData(); }
    void Fail(std::string_view reason) const;

    mutable std::optional<SoundFormat> _format;
    mutable AudioLoadState _loadState = AudioLoadState::Unloaded;
    mutable std::optional<Task<Samples>> _decoding;
    mutable Samples _samples;
};

} // namespace Engine
