#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/instancing/Game.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameIntro.h"
#include "sdk/Initialization.h"
#include "sdk/android/AndroidSdk.h"
#include "sdk/local/LocalLibrary.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"
#include "support/TestProgram.h"
#include "support/game/TestTarn.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace std::chrono_literals;

/// The last line of beginning a game.
constexpr std::string_view kPlayingMarker = "Notifications cancelled.";
/// Each auto-save logs one, once its file is in place.
constexpr std::string_view kSavedMarker = "Save Complete";
/// The bridge logs one as a write of the save begins.
constexpr std::string_view kWritingMarker = "WriteBlob name: save";

fs::path SaveFile() {
    return fs::path(Platform::dataFolder()) / "vantle/blobs/save.blob";
}

/// When the save was last replaced; a write renames a new file over it, so a later save has a later time.
std::chrono::nanoseconds SaveTime() {
    struct stat status{};
    if (stat(SaveFile().c_str(), &status) != 0)
        return {};
    return std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
}

std::vector<fs::path> PartialFiles() {
    std::vector<fs::path> found;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Platform::dataFolder())) {
        if (file.path().extension() == ".partial")
            found.push_back(file.path());
    }
    return found;
}

/// The game's content, saving each second of play, which the program plays on.
std::string QuickSavingContent() {
    const fs::path copy = fs::path(TemporaryFolder()) / "content";
    fs::copy(SourcePath("content"), copy, fs::copy_options::recursive);
    WriteFile(copy / "config/AutoSaveManagerConfig.json",
              R"({ "type": "AutoSaveManagerConfig", "autoSaveInterval": 1, "logSuccessfulSaves": true })");
    return copy;
}

/// A crowded island, saved as a player who has seen the intro leaves it, so that the program goes straight into it.
void SaveAnIsland() {
    RunInProcess([] {
        // As the program has it, so that the save reaches the disk.
        Vantle::LocalLibrary::Install();
        Vantle::InitializationBase::Initialize(Make<Vantle::AndroidSdk>());
        TestTarn tarn;
        tarn.BeginGame();
        auto& quimbles = TestTarn::manager<Tarn::QuimbleManager>();
        while (quimbles.GetActiveCount() < 60)
            quimbles.SpawnNew(Tarn::QuimbleManager::GetRandomSpawnPos(Vector3::zero, 8, true));
        Tarn::TarnGameIntro::SetNotificationsPromptComplete(1);
        TestTarn::controller().SetGameIntroComplete(true);
        ASSERT_TRUE(TestTarn::SaveGame());
        TestTarn::Await("the save's files", [] { return !BrindleTools::Game::hasUnfinishedSaves(); });
    });
}

/// The program on the test's data folder, playing `content`.
TestProgram StartProgram(const std::string& content, std::uint64_t seed) {
    return TestProgram({"--headless", "--frames", "20000", "--seed", ToText(seed), "--data", Platform::dataFolder(),
                        "--content", content});
}

// Kills the program at random moments while it saves, each time on the same data folder: each start must load the
// save whole, no older than the last one that the killed program had finished, and leave no partial file. Run by
// hand, with as many kills as `TARN_TEST_PROGRAM_KILLS` asks; `TARN_TEST_PROGRAM` names the program, by default the
// one beside this.
TEST(Program, KeepsItsSaveThroughKillsWhileItSaves) {
    const char* wanted = std::getenv("TARN_TEST_PROGRAM_KILLS");
    if (!wanted)
        GTEST_SKIP() << "TARN_TEST_PROGRAM_KILLS=200 asks for 200 kills.";
    UseTemporaryDataFolder();
    SaveAnIsland();
    const std::string content = QuickSavingContent();

    int midWrite = 0;
    int leftPartial = 0;
    std::chrono::nanoseconds lastFinished = SaveTime();
    const int kills = std::atoi(wanted);
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(Format("kill {0}", round));
        TestProgram program = StartProgram(content, static_cast<std::uint64_t>(round));
        ASSERT_TRUE(program.ReadUntil(kPlayingMarker)) << "The program did not begin the saved game.";
        EXPECT_GE(SaveTime(), lastFinished) << "The save is older than the last one that was finished.";
        EXPECT_EQ(PartialFiles(), std::vector<fs::path>());

        for (int saves = Random::Range(0, 3); saves > 0; --saves)
            ASSERT_TRUE(program.ReadUntil(kSavedMarker));
        lastFinished = SaveTime();
        EXPECT_EQ(program.errors, std::vector<std::string>());
        // Half the kills fall as a write of the save begins, the others anywhere.
        const bool isAtAWrite = round % 2 == 0;
        if (isAtAWrite)
            ASSERT_TRUE(program.ReadUntil(kWritingMarker));
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, isAtAWrite ? 3'000 : 300'000)));
        program.Kill();
        if (SaveTime() == lastFinished && isAtAWrite)
            ++midWrite;
        leftPartial += !PartialFiles().empty();
    }
    std::printf("%d kills, %d of them as the save was being written; %d left a partial file.\n", kills, midWrite,
                leftPartial);
    TestProgram last = StartProgram(content, 0);
    ASSERT_TRUE(last.ReadUntil(kPlayingMarker));
    EXPECT_EQ(PartialFiles(), std::vector<fs::path>());
}

} // namespace
} // namespace Testing
