#include "audio/filters/BiquadFilters.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "audio/runtime/AudioSourceController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace Murmel {
namespace {

using Testing::TestEngine;

/// Loops of a real sound, each resampled and with a filter, which stop when it goes.
struct Voices {
    explicit Voices(int count) {
        if (!AudioManager::instance()) {
            Testing::MountContent("content");
            Testing::AddContent({{"Fire.cue", R"({"_clip": "sound/items/fire_loop.ogg", "_bus": "audio/SFX.bus",
                "_loop": true, "_randomTime": true, "_pitch": 1.1, "_spatialBlend": 1, "_volume": 0.1,
                "_attenuation": {"curve": [[0, 1], [1000, 0]]}})"}});
            AudioManager::Initialize(*Assets::Load<AudioConfig>("audio/Audio"));
        }
        for (int i = 0; i < count; ++i)
            AudioPlayHelper::Play(Assets::Load<SoundCue>("Fire.cue"), {i, 0, 5})
                ->AddFilter(AudioFilterType::LowPassFilter);
        Audio::SetRecorder([](std::span<const float>) {});
        TestEngine::Step(3);
        Audio::SetRecorder({});
    }

    ~Voices() { AudioPlayHelper::StopAll(); }
};

/// What the audio thread does for one buffer. The budget is 2% of a core, and no allocation.
void Mix32Voices(benchmark::State& state) {
    const Voices voices(32);
    Mixdown& mixdown = GetSystem<AudioSystem>().mixdown;
    std::array<float, Audio::kBufferSamples> buffer;
    const std::int64_t allocationsBefore = Testing::AllocationCount();
    for (auto _ : state)
        mixdown.Render(buffer);
    const std::int64_t allocations = Testing::AllocationCount() - allocationsBefore;

    // The report prints this share with the unit of a time.
    using Counter = benchmark::Counter;
    constexpr double kBufferSeconds = double{Audio::kBufferFrames} / Audio::kSampleRate;
    state.counters["percentOfCore"] =
        Counter(kBufferSeconds / 100, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(Mix32Voices)->Unit(benchmark::kMicrosecond);

/// The main thread's frame with every voice of the pool in use.
void Update128Voices(benchmark::State& state) {
    const Voices voices(128);
    for (auto _ : state)
        TestEngine::Step();
}
BENCHMARK(Update128Voices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Murmel
