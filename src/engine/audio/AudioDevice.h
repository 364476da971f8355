#pragma once

#include <cstdint>

namespace Engine {

class Mixdown;

/// The system's default sound output. While it exists, its thread renders a mixdown.
class AudioDevice {
public:
    /// Throws `InvalidOperation` when there is none.
    explicit AudioDevice(Mixdown& mixdown);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Whether it has been unplugged.
    bool isLost() const;

private:
    std::uint32_t _id = 0;
};

} // namespace Engine
