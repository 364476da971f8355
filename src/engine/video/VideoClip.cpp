/*
 * Measures a clip's file when its format is first asked for, and keeps the answer.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/video/VideoFile.h"

namespace Engine {

DESCRIBE(VideoClip) {
    type.Attribute(FileEnding{".webm"}).Property("length", &VideoClip::length);
}

const VideoFormat& VideoClip::format() const {
    if (!_format) {
        try {
            _format = VideoFile::Measure(Assets::PathOf(key()));
        } catch (const InvalidArgument& error) {
            Log::Error(Format("{0}: this video cannot be read: {1}", key(), error.what()), this);
            // The empty format is kept like a real one, so the file is not tried, nor the error
            // logged, again.
            _format.emplace();
        }
    }
    return *_format;
}

} // namespace Engine
