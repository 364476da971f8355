#include "engine/core/Tasks.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "framework/instancing/Game.h"
#include "game/creatures/QuimbleManager.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/TarnGameIntro.h"
#include "game/world/core/WorldManager.h"
#include "sdk/Initialization.h"
#include "sdk/android/AndroidSdk.h"
#include "sdk/local/LocalLibrary.h"
#include "support/TestDrawing.h"
#include "support/TestFolder.h"
#include "support/TestProgram.h"
#include "support/game/TestTarn.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace Tarn {
namespace {

using Testing::TestEngine;
using Testing::TestTarn;

constexpr int kCreatureCount = 512;
constexpr int kItemCount = 500;
constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 1200;
constexpr float kSpread = 14;
/// What the game logs as the last step of beginning a game, once it is playing.
constexpr std::string_view kPlayingMarker = "Notifications cancelled.";

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

/// A new game on the first island's content, crowded with creatures among its own kinds of item.
void BeginCrowdedFirstIsland() {
    if (BrindleTools::Game::doesInstanceExist())
        return;
    // As the program has it, so that saves reach the disk: the engine began with the inert SDK.
    Vantle::LocalLibrary::Install();
    Vantle::InitializationBase::Initialize(Make<Vantle::AndroidSdk>());
    Testing::MountContent("content");
    TestTarn::BeginGame();
    TarnDebugCheats::NO_QUIMBLE_DEATH_BY_HUNGER = true;

    WorldManager& world = TestTarn::manager<WorldManager>();
    const std::array kinds{"world/nature/tree.template", "world/nature/rock.template", "world/nature/pine.template",
                           "world/items/apple.template", "world/items/ball.template"};
    for (int i = 0; static_cast<int>(world.GetAllWorldInteractables().size()) < kItemCount; ++i) {
        const Vector3 place = QuimbleManager::GetRandomSpawnPos(Vector3::zero, kSpread, true);
        world.SpawnItem(*Assets::Load<SceneObject>(kinds[i % kinds.size()]), place);
    }
    QuimbleManager& quimbles = TestTarn::manager<QuimbleManager>();
    for (int frame = 1; frame <= kWarmUpFrames; ++frame) {
        while (quimbles.GetActiveCount() < std::min(kCreatureCount, 2 * kCreatureCount * frame / kWarmUpFrames))
            quimbles.SpawnNew(QuimbleManager::GetRandomSpawnPos(Vector3::zero, kSpread, true));
        TestEngine::Step(1, 1.0 / 60);
    }
}

/// Sets NAME_mean_ms, NAME_p99_ms and NAME_max_ms.
void Summarize(benchmark::State& state, const std::string& name, std::vector<double> milliseconds) {
    double sum = 0;
    for (const double each : milliseconds)
        sum += each;
    std::ranges::sort(milliseconds);
    state.counters[name + "mean_ms"] = sum / static_cast<double>(milliseconds.size());
    state.counters[name + "p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters[name + "max_ms"] = milliseconds.back();
}

/// The frame's time without the driver's calls, and our own processor time in drawing it.
void Measure(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> drawing;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TestEngine::Step(1, 1.0 / 60);
        const DrawStatistics statistics = Graphics::statistics();
        frames.push_back(Milliseconds(start) - statistics.driverSeconds * 1000);
        drawing.push_back(statistics.ownSeconds * 1000);
    }
    Summarize(state, "", frames);
    Summarize(state, "draw_", drawing);
    state.counters["creatures"] = TestTarn::manager<QuimbleManager>().GetActiveCount();
    state.counters["items"] = static_cast<double>(TestTarn::manager<WorldManager>().GetAllWorldInteractables().size());
}

/// A whole frame, without a device: what is visible is still worked out (`draw_mean_ms`). The workers run freely, as
/// they do for a player: in lock-step the main thread would wait for the creatures' searches of the grid.
void SimulateCrowdedFirstIsland(benchmark::State& state) {
    BeginCrowdedFirstIsland();
    Tasks::SetLockStep(false);
    Measure(state);
    Tasks::SetLockStep(true);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_resident_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(SimulateCrowdedFirstIsland)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

/// The main thread's longest frame while the game saves, and the time of the call that starts it. The workers run
/// freely, as they do for a player, and not in lock-step, which would have the main thread wait for them. `call_cpu_ms`
/// is the main thread's processor time in the call, which does not grow while the thread waits for a core. The first
/// call is the game's first save, after ten seconds of play that have pushed the records out of the caches, as the
/// minutes between a player's auto-saves do; the others follow each other. `first_call_faults` counts the pages that
/// the system gave the main thread in the first call, each of which it had to wait for.
void AutoSaveCrowdedFirstIsland(benchmark::State& state) {
    BeginCrowdedFirstIsland();
    Tasks::SetLockStep(false);
    double longest = 0;
    double call = 0;
    double calls = 0;
    double callProcessor = 0;
    double callsProcessor = 0;
    double firstProcessor = -1;
    long firstFaults = 0;
    for (auto _ : state) {
        bool isDone = false;
        auto start = std::chrono::steady_clock::now();
        const double threadStart = Engine::Platform::threadSeconds();
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        TestTarn::game().SaveGameCompletion([&](bool) { isDone = true; });
        const double took = Milliseconds(start);
        const double processor = (Engine::Platform::threadSeconds() - threadStart) * 1000;
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        call = std::max(call, took);
        calls += took;
        callProcessor = std::max(callProcessor, processor);
        callsProcessor += processor;
        if (firstProcessor < 0) {
            firstProcessor = processor;
            firstFaults = after.ru_minflt - before.ru_minflt;
        }
        while (!isDone) {
            start = std::chrono::steady_clock::now();
            TestEngine::Step(1, 1.0 / 60);
            longest = std::max(longest, Milliseconds(start));
        }
    }
    Tasks::SetLockStep(true);
    state.counters["call_ms"] = call;
    state.counters["call_mean_ms"] = calls / static_cast<double>(state.iterations());
    state.counters["call_cpu_ms"] = callProcessor;
    state.counters["call_cpu_mean_ms"] = callsProcessor / static_cast<double>(state.iterations());
    state.counters["first_call_cpu_ms"] = firstProcessor;
    state.counters["first_call_faults"] = static_cast<double>(firstFaults);
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(AutoSaveCrowdedFirstIsland)->Iterations(20)->Unit(benchmark::kMillisecond);

/// From here on the frames are drawn. `draw_mean_ms` is our own processor time in drawing, the driver's calls aside.
void DrawCrowdedFirstIsland(benchmark::State& state) {
    BeginCrowdedFirstIsland();
    Testing::StartDrawing({1280, 720});
    TestEngine::Step(3, 1.0 / 60);
    Testing::KeepPicture("CrowdedFirstIsland");
    Measure(state);
    state.counters["driver_thread_ms"] = Graphics::statistics().driverThreadSeconds * 1000;
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
}
BENCHMARK(DrawCrowdedFirstIsland)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The program, started on a copy of the crowded island's save: the seconds until `marker` is in its log, or nothing.
std::optional<double> SecondsUntilLogged(const std::string& dataFolder, std::string_view marker) {
    const auto start = std::chrono::steady_clock::now();
    try {
        Testing::TestProgram program({"--headless", "--frames", "100000", "--seed", "1", "--data", dataFolder,
                                      "--content", Testing::SourcePath("content")});
        if (!program.ReadUntil(marker))
            return std::nullopt;
        return Milliseconds(start) / 1000;
    } catch (const Engine::InvalidOperation&) {
        return std::nullopt;
    }
}

/// From the start of the program into the crowded island's save. The program's clock is its frame count, so the
/// splash and the fades cost only the work of their frames.
void LaunchIntoSavedGame(benchmark::State& state) {
    BeginCrowdedFirstIsland();
    // A player who has seen the intro and answered its question, as every one who comes back has.
    TarnGameIntro::SetNotificationsPromptComplete(1);
    TestTarn::controller().SetGameIntroComplete(true);
    if (!TestTarn::SaveGame()) {
        state.SkipWithError("The game could not be saved.");
        return;
    }
    TestTarn::Await("the save's files", [] { return !BrindleTools::Game::hasUnfinishedSaves(); });
    const std::string copy = Testing::TemporaryFolder() + "/launch";
    for (auto _ : state) {
        std::filesystem::remove_all(copy);
        std::filesystem::copy(Engine::Platform::dataFolder(), copy, std::filesystem::copy_options::recursive);
        const std::optional<double> seconds = SecondsUntilLogged(copy, kPlayingMarker);
        if (!seconds) {
            state.SkipWithError("The program never played the saved game.");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(LaunchIntoSavedGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarn
