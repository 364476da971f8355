/*
 * Keeps a looping clip's stream filled: each top-up finds where the stream's writing has got to,
 * then decodes and writes until the free space or the per-call limit is used up.
 */
#include "engine/audio/ClipStreamer.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace Engine {
namespace {

/// More than the longest frame plays, and quick enough to decode in one.
constexpr int kMostFramesAtOnce = 16384;

} // namespace

ClipStreamer::ClipStreamer(const std::string& path)
    : _file(path), _stream(std::make_shared<AudioStream>(_file.format().channels, _file.format().sampleRate)) {}

void ClipStreamer::TopUp() {
    const std::int64_t length = _file.format().frames;
    const std::int64_t wanted = _stream->writtenFrames();
    // The file needs a seek only if the stream moved by other means than the writes below. With
    // 1000 frames, position 2300 seeks to 300.
    if (std::exchange(_next, wanted) != wanted)
        _file.Seek(wanted % length);

    std::int64_t missing = std::min(_stream->freeFrames(), kMostFramesAtOnce);
    while (missing > 0) {
        // Stops at the clip's end, so no read crosses it: at 2900 of a 1000-frame clip, at most
        // 100.
        const std::int64_t frames = std::min(missing, length - _next % length);
        _decoded.resize(frames * _stream->channels());
        _file.Read(_decoded);
        _stream->Write(_decoded);
        missing -= frames;
        _next += frames;
        if (_next % length == 0)
            _file.Seek(0);
    }
}

} // namespace Engine
