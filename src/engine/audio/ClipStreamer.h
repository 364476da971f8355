#pragma once

#include "engine/audio/AudioStream.h"
#include "engine/audio/SoundFile.h"

namespace Engine {

/// Decodes a long clip a few seconds ahead of its play head, round and round, so that the audio thread reads no file.
class ClipStreamer {
public:
    /// Throws `InvalidArgument` when the file cannot be read.
    explicit ClipStreamer(const std::string& path);

    const std::shared_ptr<AudioStream>& stream() const { return _stream; }

    /// Decodes some more, from wherever the stream has got to. Once a frame is enough.
    void TopUp();

private:
    SoundFile _file;
    std::shared_ptr<AudioStream> _stream;
    /// The frame of the stream that the file gives next.
    std::int64_t _next = 0;
    std::vector<float> _decoded;
};

} // namespace Engine
