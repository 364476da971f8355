/*
 * Renders one buffer at a time: channels add themselves to their bus or straight to the output,
 * buses drain into their parents, and the result is limited. The lists, the clock and the buses'
 * samples are shared with other threads, so the lock is held for the whole of a render.
 */
#include "engine/audio/Mixdown.h"

#include <algorithm>
#include <ranges>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace Engine {
namespace {

/// The tail of a filter fades into numbers so small that x86 computes them a hundred times slower.
class [[maybe_unused]] FlushTinyNumbers {
#if defined(__SSE__)
public:
    FlushTinyNumbers() { _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON); }
    ~FlushTinyNumbers() { _MM_SET_FLUSH_ZERO_MODE(_mode); }

private:
    // Member initialisers run before the constructor's body, so this saves the caller's mode
    // before it is changed.
    unsigned _mode = _MM_GET_FLUSH_ZERO_MODE();
#endif
};

/// Not-a-number becomes silence.
void Limit(std::span<float> samples, float peak) {
    for (float& sample : samples)
        sample = std::isnan(sample) ? 0 : std::clamp(sample, -peak, peak);
}

} // namespace

void Bus::DrainInto(std::span<float> mix) {
    // One bad sample would circle in an effect for ever.
    constexpr float kHeadroom = 64;
    if (echo || reverb)
        Limit(_samples, kHeadroom);
    if (echo)
        echo->Process(_samples);
    if (reverb)
        reverb->Process(_samples);

    // Glides from the last buffer's gain to the new one, which the final sample reaches; a jump
    // would click. The first buffer has no earlier gain and starts at the current one.
    const float from = std::exchange(_lastGain, gain).value_or(gain);
    const float slope = (gain - from) / Audio::kBufferSamples;
    for (int i = 0; i < Audio::kBufferSamples; ++i)
        mix[i] += _samples[i] * (from + slope * static_cast<float>(i + 1));
    _samples.fill(0);
}

void Mixdown::Add(Channel& channel) {
    const AudioLock lock;
    _channels.push_back(&channel);
}

void Mixdown::Remove(Channel& channel) {
    const AudioLock lock;
    // The list holds plain pointers, so a channel must be removed before it is destroyed.
    std::erase(_channels, &channel);
}

void Mixdown::Add(std::shared_ptr<Bus> bus) {
    const AudioLock lock;
    _buses.push_back(std::move(bus));
}

void Mixdown::DropUnusedBuses() {
    const AudioLock lock;
    // A count of 1 means that only this list holds the bus. A child holds its parent, so a parent
    // listed before its last child goes in a later call.
    std::erase_if(_buses, [](const std::shared_ptr<Bus>& bus) { return bus.use_count() == 1; });
}

void Mixdown::setIsMono(bool isMono) {
    const AudioLock lock;
    _isMono = isMono;
}

void Mixdown::Render(std::span<float> output) {
    const AudioLock lock;
    const FlushTinyNumbers flush;
    const auto samplesOf = [output](const std::shared_ptr<Bus>& bus) {
        return bus && !output.empty() ? std::span<float>(bus->_samples) : output;
    };

    std::ranges::fill(output, 0.0F);
    for (Channel* channel : _channels)
        channel->Play(_now, samplesOf(channel->settings.bus), _scratch);
    if (!output.empty()) {
        // Children come after their parents in the list, so going backwards drains them first. The
        // other way round, their sound would reach a parent already drained and be heard a buffer
        // late.
        for (const std::shared_ptr<Bus>& bus : _buses | std::views::reverse)
            bus->DrainInto(samplesOf(bus->parent));
        Finish(output);
    }
    // The clock moves on even without output, so whatever is timed by it keeps going.
    _now += Audio::kBufferFrames;
}

void Mixdown::Finish(std::span<float> output) const {
    if (_isMono) {
        for (std::size_t i = 0; i < output.size(); i += Audio::kChannels)
            output[i] = output[i + 1] = (output[i] + output[i + 1]) / 2;
    }
    Limit(output, 1);
}

} // namespace Engine
