#pragma once

#include "engine/audio/AudioStream.h"
#include "engine/core/Tasks.h"
#include "engine/video/VideoFile.h"

namespace Engine {

/// Keeps one picture and some sound ready ahead of a play head, with one job at a time on the workers. The main thread
/// never waits for it, and may drop it at any moment.
class VideoFeed {
public:
    /// A `sampleRate` of 0 leaves the sound out.
    VideoFeed(std::string path, int sampleRate, double startTime);

    /// Null without sound.
    const std::shared_ptr<AudioStream>& sound() const { return _sound; }
    /// The second that is being heard, while there is sound in the stream.
    std::optional<double> soundTime() const;
    /// False from the start and from each `Seek`, until the picture and sound of that place have come.
    bool isReady() const { return _isReady; }
    /// Why it has given up, if it has.
    const std::optional<std::string>& error() const { return _error; }

    void Seek(double seconds);
    /// Takes in what has been decoded and asks for more. Answers the picture to show from now on, if that is a new one.
    std::optional<Image> Update(double time, Vector2Int pictureSize);

private:
    struct Order {
        std::optional<double> seek;
        /// Nothing when no picture is wanted.
        std::optional<double> pictureTime;
        Vector2Int pictureSize;
        int soundFrames = 0;
    };

    struct Delivery {
        Order order;
        std::optional<VideoPicture> picture;
        std::vector<float> samples;
        std::optional<std::string> error;
    };

    struct Reader;

    void Receive(Delivery delivery);
    void OrderMore(double time, Vector2Int pictureSize);

    /// Shared with the running job, and touched by jobs alone.
    std::shared_ptr<Reader> _reader;
    std::optional<Task<std::unique_ptr<Delivery>>> _job;
    /// A seek that has not been ordered yet. It makes what the running job brings worthless.
    std::optional<double> _seek;
    bool _isReady = false;
    std::optional<std::string> _error;

    std::optional<VideoPicture> _nextPicture;
    bool _hasMorePictures = true;

    std::shared_ptr<AudioStream> _sound;
    /// The second at which what has been written to the stream ends.
    double _soundEnd = 0;
    bool _hasMoreSound = true;
};

} // namespace Engine
