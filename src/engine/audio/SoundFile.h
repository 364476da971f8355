#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

/// Decodes a sound file. One thread at a time may use it.
class SoundFile {
public:
    /// Throws `InvalidArgument` when the file is missing, damaged or has more than two channels.
    explicit SoundFile(const std::string& path);

    const SoundFormat& format() const { return _format; }

    /// Fills `samples` with the next interleaved frames. What lies past the end, or past damage, is silent.
    void Read(std::span<float> samples);
    void Seek(std::int64_t frame);

private:
    std::unique_ptr<void, void (*)(void*)> _file;
    SoundFormat _format;
};

} // namespace Engine
