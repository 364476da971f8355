#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

/// What the head of a video file says.
struct VideoFormat {
    Vector2Int size;
    /// In seconds.
    double length = 0;
    double frameRate = 0;
    /// Of its first audio track; 0 when it has none.
    int sampleRate = 0;
};

/// A WebM file of the content, for a `VideoPlayer`. One whose head is damaged logs one error and has no length.
class VideoClip final : public Asset {
    REFLECTED(VideoClip, Asset);

public:
    /// The file is measured without being decoded.
    const VideoFormat& format() const;
    double length() const { return format().length; }
    int frameCount() const { return Math::RoundToInt(format().length * format().frameRate); }
    bool hasSound() const { return format().sampleRate > 0; }

private:
    mutable std::optional<VideoFormat> _format;
};

} // namespace Engine
