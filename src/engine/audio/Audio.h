#pragma once

#include "engine/core/Event.h"

#include <span>

namespace Engine {

/// The mix is stereo. `Mono` folds it down, and the device spreads it over any further speakers.
enum class SpeakerMode { Mono = 1, Stereo, Quad, Surround, Surround5Point1, Surround7Point1, ProLogic };

/// The sound output and its clock. Main thread only.
namespace Audio {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;
/// How many frames are mixed at a time. A frame is one sample of each channel.
inline constexpr int kBufferFrames = 512;
inline constexpr int kBufferSamples = kBufferFrames * kChannels;

/// From now on the sound card drives the clock. When there is none it logs a warning and answers false.
bool OpenDevice();

/// When the next buffer begins, in seconds. It is above 0, moves in whole buffers and ignores the time scale and the
/// pause. Without a device it follows the frames.
double dspTime();

SpeakerMode speakerMode();
/// Resets the output, which fires `onConfigurationChanged`.
void setSpeakerMode(SpeakerMode mode);
/// After the output was reset; the argument is true when that was because the device changed.
Event<bool>& onConfigurationChanged();

/// Without a device, play heads move but nothing is mixed, unless there is a recorder. It gets every buffer.
void SetRecorder(Action<std::span<const float>> recorder);
/// Without a device: moves the clock on by hand, besides what the frames do.
void Advance(int buffers);

} // namespace Audio

/// Keeps the audio thread between two buffers for as long as it lives. Locks nest, and any thread may take one.
class [[nodiscard]] AudioLock {
public:
    AudioLock();
    AudioLock(const AudioLock&) = delete;
    ~AudioLock();
};

} // namespace Engine
