#pragma once

#include "engine/audio/Channel.h"
#include "engine/audio/Effects.h"

#include <atomic>
#include <optional>

namespace Engine {

/// The audio thread's side of a mixer group. All use of it is under the `AudioLock`.
class Bus {
public:
    /// Null for the output itself.
    std::shared_ptr<Bus> parent;
    float gain = 1;
    std::optional<EchoEffect> echo;
    std::optional<ReverbEffect> reverb;

private:
    friend class Mixdown;

    /// Treats what was added to it, adds that to `mix`, and starts afresh.
    void DrainInto(std::span<float> mix);

    std::array<float, Audio::kBufferSamples> _samples{};
    std::optional<float> _lastGain;
};

/// Adds the channels up, through their buses, one buffer at a time. Each of its methods takes the `AudioLock`.
class Mixdown {
public:
    /// The frame at which the next buffer begins.
    std::int64_t now() const { return _now; }

    void Add(Channel& channel);
    void Remove(Channel& channel);
    /// After its parent. It stays as long as anyone else holds it.
    void Add(std::shared_ptr<Bus> bus);
    void DropUnusedBuses();
    void setIsMono(bool isMono);

    /// Fills `output` with the next buffer, or only moves on when it is empty. It allocates nothing.
    void Render(std::span<float> output);

private:
    void Finish(std::span<float> output) const;

    /// It does not begin at 0, so that the clock has always moved.
    std::atomic<std::int64_t> _now = Audio::kBufferFrames;
    std::vector<Channel*> _channels;
    std::vector<std::shared_ptr<Bus>> _buses;
    bool _isMono = false;
    Channel::Scratch _scratch;
};

} // namespace Engine
