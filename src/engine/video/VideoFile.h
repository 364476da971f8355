#pragma once

#include "engine/render/Image.h"
#include "engine/video/VideoClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A frame of a video, and the second from which it shows.
struct VideoPicture {
    double time = 0;
    Image image;
};

/// Decodes a WebM file, on one thread at a time. Pictures and sound are read apart, each at its own pace. Everything
/// here throws `InvalidArgument` when the file is missing or damaged.
class VideoFile {
public:
    /// The sound is always given in stereo, at the file's own rate.
    static constexpr int kChannels = 2;

    static VideoFormat Measure(const std::string& path);

    VideoFile(const std::string& path, bool wantsSound);
    ~VideoFile();

    void Seek(double seconds);
    /// The next picture that is not over by `time`, or else the last one. Nothing when all have been read.
    std::optional<VideoPicture> ReadPicture(double time, Vector2Int size);
    /// The next interleaved samples: about `frames` frames, and fewer only at the end.
    std::vector<float> ReadSound(int frames);

private:
    class PictureTrack;
    class SoundTrack;

    std::unique_ptr<PictureTrack> _pictures;
    /// Null when there is none, or it is not wanted.
    std::unique_ptr<SoundTrack> _sound;
};

} // namespace Engine
