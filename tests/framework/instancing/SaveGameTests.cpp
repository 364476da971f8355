/*
 * Checks that a stored game survives failed writes, damaged files, refused access and killed
 * processes. The fixture stores one good save and then changes the diary, so a reload tells the
 * stored state from the unsaved one. Tests break the disk, the folder or the file, mostly for the
 * length of a scope, answer the question that the controller is asked, and then compare the file's
 * bytes or load the game again. The last two tests run games in processes of their own, so nothing
 * held in memory can stand in for what is on disk.
 */
#include "engine/core/Pending.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/ISaveService.h"
#include "framework/state/GameData.h"
#include "framework/state/IVariableService.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"
#include "support/framework/TestDiary.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace BrindleTools::SaveGameTests {

using namespace Testing;
using Question = TestController::Question;
using Lines = Diary::Lines;

std::string SavePath() {
    return Platform::dataFolder() + "/saves/save.bts";
}

/// A game with one good save behind it, and a line that is not saved yet.
class SavedGame : public GameTest {
protected:
    // The order matters: goodSave is read after "old" is stored and before the diary changes. From
    // then on a reload that shows "old" has read this file, and one that shows "new" has read a
    // later save.
    SavedGame() {
        Boot(Diary::Game());
        BeginGame();
        diary().lines = {"old"};
        EXPECT_TRUE(SaveGame());
        goodSave = Files::Read(SavePath());
        diary().lines = {"new"};
    }
    // The count holds for every game of the process, so a test that changes it, and fails, spoils no other.
    ~SavedGame() override { Diary::objectsPerLine = 0; }

    // Looked up at each call and not kept, because tests end one game and load another in the
    // middle.
    static Diary& diary() { return manager<Diary>(); }
    static bool isPlaying() { return gameInstance().gameInstanceState() == GameInstanceStates::Playing; }

    // The answer may still be open on return. Copies share it: a test can assign the result to a
    // variable of its own and see the callback fill it later.
    static Pending<bool> StartSave(bool asyncSave = true, std::string name = "save") {
        const Pending<bool> answer;
        gameInstance().SaveGame(std::move(name), answer.Callback(), asyncSave);
        return answer;
    }

    // Waits before it reads. Tests that read an answer with * directly do so where it must already
    // be there.
    static bool Outcome(const Pending<bool>& answer) {
        Await("the answer", [&] { return answer.isDone(); });
        return *answer;
    }

    static void AwaitQuestion() {
        Await("the question", [] { return !controller().questions.empty(); });
    }

    // Ending the game does not save it, so the lines returned are those that the last successful
    // save wrote.
    static Lines Reload() {
        EndGame();
        LoadGame();
        return diary().lines;
    }

    /// Both kinds of save must fail, each told of in one line with the system's code and reason, and leave the good
    /// one. In a debug build the copy that a save makes first is what fails.
    void ExpectSavesToFail(int code, std::string_view reason) const {
        // The synchronous save fails without a question. The asynchronous one below asks first,
        // and the answer false gives it up; true would try it again.
        EXPECT_FALSE(Outcome(StartSave(false)));
        const Pending<bool> saved = StartSave();
        Answer(Question::SaveError, false);
        EXPECT_FALSE(Outcome(saved));
        EXPECT_TRUE(isPlaying());
        // On a full disk in a debug build this gives "Save Error! Error code: 27 Error message:
        // Could not write", then the path of previous_save.bts and ": File too large".
        const std::string line =
            Format("Save Error! Error code: {0} Error message: Could not write {1}/saves/{2}: {3}", code,
                   Platform::dataFolder(), isCopied() ? "previous_save.bts" : "save.bts", reason);
        // Exactly two lines, one for each save. A third would mean that one failure was told
        // twice.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(line, line));
        EXPECT_EQ(Files::Read(SavePath()), goodSave);
    }

    static bool isCopied() { return services().GetDebugService()->isDebugEnabled(); }

    std::string goodSave;
};

TEST_F(SavedGame, AFullDiskKeepsIt) {
    const FullDisk full;
    // The full disk shows as EFBIG, the error for a file that grows past its size limit, and not
    // as ENOSPC.
    ExpectSavesToFail(EFBIG, "File too large");
}

TEST_F(SavedGame, AReadOnlyFolderKeepsIt) {
    // Mode 0555 forbids new entries but still lets files be read, which the comparison with
    // goodSave needs while the limit is in force.
    const LimitedAccess readOnly(Platform::dataFolder() + "/saves", 0555);
    ExpectSavesToFail(EACCES, "Permission denied");
}

TEST_F(SavedGame, AStateThatCannotBeWrittenWholeKeepsIt) {
    diary().isBroken = true;
    EXPECT_FALSE(SaveGame());
    // Reset first, so that the next failures come from the large number alone.
    diary().isBroken = false;
    // 2 to the power of 40 is 1099511627776, more than 32 bits can hold. The entry stays in the
    // save data, so both saves below meet it.
    gameInstance().saveData()->AddData(std::int64_t{1} << 40, "tooLarge");
    EXPECT_FALSE(SaveGame());
    EXPECT_FALSE(Outcome(StartSave(false)));

    // At least one line for each of the three failed saves; how many more a failure logs is left
    // open.
    EXPECT_GE(TakeErrors().size(), 3U);
    EXPECT_EQ(Files::Read(SavePath()), goodSave);
}

TEST_F(SavedGame, AFailedSavePausesRetriesAndResumes) {
    Pending<bool> saved;
    {
        // The disk is full only until the question has come, so the retry further down can
        // succeed.
        const FullDisk full;
        saved = StartSave();
        AwaitQuestion();
    }
    EXPECT_FALSE(isPlaying());
    // A save that waits for the player's answer does not count as unfinished.
    EXPECT_FALSE(Game::hasUnfinishedSaves());
    // While the question is open, another save is refused with false and does not take the place
    // of the waiting one.
    EXPECT_FALSE(Outcome(StartSave()));
    ExpectError("another save is currently handling a save error");

    diary().lines = {"newer"};
    Answer(Question::SaveError, true);
    EXPECT_TRUE(Outcome(saved));
    EXPECT_TRUE(isPlaying());
    // The fixture's save and the first one here make two. Neither the refused save nor the retry
    // raises the count.
    EXPECT_EQ(diary().saveCount, 2);
    // The retry writes the state taken when the save was started, so "newer", set during the
    // pause, is not in the file.
    EXPECT_EQ(Reload(), Lines{"new"});
    TakeErrors();
}

TEST_F(SavedGame, ASaveThatReplacesARetryLiftsItsPause) {
    Pending<bool> first;
    {
        const FullDisk full;
        first = StartSave();
        Answer(Question::SaveError, true);
    }
    EXPECT_TRUE(SaveGame());
    // Read without waiting: once the new save has succeeded, the one it replaced must have the
    // same answer.
    EXPECT_TRUE(*first);
    EXPECT_TRUE(isPlaying());
    TakeErrors();
}

TEST_F(SavedGame, AReplacedSaveIsAnsweredOnceWithItsSuccessor) {
    std::vector<bool> answers;
    const Pending<bool> elsewhere = StartSave(true, "other");
    gameInstance().SaveGameCompletion([&](bool success) { answers.push_back(success); });
    // The save to "other" gets false as soon as a save without that name replaces it. The replaced
    // save below is different: it is answered with its successor's success.
    EXPECT_FALSE(*elsewhere);
    Step();

    diary().lines = {"newer"};
    EXPECT_TRUE(SaveGame());
    // Ten more frames, in which a second answer to the replaced save would show up.
    Step(10);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(Reload(), Lines{"newer"});
}

TEST_F(SavedGame, ASynchronousSaveNeedsNoFrameAndIsNotOvertaken) {
    // No frame is stepped between the call and the reading of its answer.
    EXPECT_TRUE(*StartSave(false));
    EXPECT_NE(Files::Read(SavePath()), goodSave);

    // Each round lets the early save run for 0 to 5 frames before the synchronous one comes, to
    // catch it at different stages of its work.
    for (int headStart = 0; headStart < 6; ++headStart) {
        diary().lines = {"early"};
        StartSave();
        Step(headStart);
        diary().lines = {"late"};
        const Pending<bool> saved = StartSave(false);
        // Both saves must be over before the reload; an early one that wrote last would bring back
        // "early".
        Await("the saves", [] { return !Game::hasUnfinishedSaves(); });
        EXPECT_TRUE(*saved);
        EXPECT_EQ(Reload(), Lines{"late"}) << headStart;
    }
}

TEST_F(SavedGame, ASaveOutlivesItsGameButNoneStartsAfterTheEnd) {
    const Pending<bool> before = StartSave();
    session().EndGameInstance();
    // Changed after the first save was started, so it must not appear in the file; the load below
    // still finds "new".
    diary().lines = {"torn down"};
    EXPECT_FALSE(*StartSave());
    ExpectError("has begun to end");

    EXPECT_TRUE(Outcome(before));
    Await("the end", [] { return !session().currentInstance(); });
    LoadGame();
    EXPECT_EQ(diary().lines, Lines{"new"});
}

TEST_F(SavedGame, ADamagedOneIsKeptUntilThePlayerGivesItUp) {
    EndGame();
    // The load is only started here. Each round puts its damaged file in place before the load, or
    // the retry that the last answer began, gets to read it.
    controller().LoadGameInstance("save");
    const std::string damagedSaves[] = {
        goodSave.substr(0, goodSave.size() / 2),
        "\xff\x01 rubbish" + goodSave,
        "{}",
        "[]",
        "null",
        R"({"hello":"world"})",
    };
    for (const std::string& damaged : damagedSaves) {
        WriteFile(SavePath(), damaged);
        Answer(Question::LoadError, true);
        EXPECT_EQ(Files::Read(SavePath()), damaged);
    }
    // Giving the save up deletes the file, and the game starts with an empty diary.
    Answer(Question::LoadError, false);
    AwaitGame();

    EXPECT_FALSE(Files::Exists(SavePath()));
    EXPECT_EQ(diary().lines, Lines{});
    // One line for each, with the file and the reason.
    const std::vector<std::string> errors = TakeErrors();
    // Six files give seven errors: the retry after the sixth reads the same file again, and that
    // last question is answered with false.
    EXPECT_EQ(errors.size(), 7U);
    EXPECT_THAT(errors, testing::Each(testing::MatchesRegex(
                            "Load Error! Error code: 0 Error message: saves/save\\.bts: "
                            "(.+ at line 1, column [0-9]+|The text holds no save tree at its top\\.)")));
}

TEST_F(SavedGame, APartThatItsManagerCannotTakeMakesItDamaged) {
    EndGame();
    // Only the diary's part is exchanged and the rest of the good save stays, so the error can
    // come from nothing else.
    const auto withDiary = [&](const auto& part) {
        const Shared<GameData> save = GameData::Claim(goodSave);
        save->AddData(part, "diary");
        return save->ToString();
    };
    const std::pair<std::string, std::string> damagedSaves[] = {
        {withDiary(5), R"(The saved part "diary" holds a value of the type int, not a list of records.)"},
        {withDiary(std::string("lines")), R"("diary" holds a value of the type string)"},
        {withDiary(std::vector{1, 2}),
         R"(Element 0 of the saved part "diary" is a value of the type int, not a record.)"},
        {withDiary(std::vector{Vector3::zero}), "Element 0 of the saved part \"diary\" is a value of the type"},
    };
    controller().LoadGameInstance("save");
    for (const auto& [damaged, reason] : damagedSaves) {
        WriteFile(SavePath(), damaged);
        Answer(Question::LoadError, true);
        ExpectError(reason);
        EXPECT_EQ(Files::Read(SavePath()), damaged);
        // No manager of the failed attempt may be left over for the retry.
        EXPECT_EQ(gameInstance().managers()->managerCount(), 0);
    }
    const Shared<GameData> missing = GameData::Claim(goodSave);
    missing->DeleteData("diary");
    // The retry asked for in the last round reads this file, and the game begins without another
    // question.
    WriteFile(SavePath(), missing->ToString());
    AwaitGame();
    EXPECT_EQ(diary().lines, Lines{}) << "A missing part starts from nothing.";
}

TEST_F(SavedGame, OneThatWouldMakeMoreObjectsThanThereIsRoomForIsDamaged) {
    EndGame();
    // The good save holds one line, so 1 times 1048576 objects are wanted, the number in the
    // error. With 1000 for each line the same file fits.
    Diary::objectsPerLine = std::size_t{1} << 20;
    controller().LoadGameInstance("save");
    AwaitQuestion();
    ExpectError("The save would make 1048576 objects, and there is room for");
    EXPECT_EQ(Files::Read(SavePath()), goodSave);

    Diary::objectsPerLine = 1000;
    Answer(Question::LoadError, true);
    AwaitGame();
    EXPECT_EQ(diary().lines, Lines{"old"});
}

TEST_F(SavedGame, ADeletionThatFailsIsToldAndTheQuestionComesAgain) {
    EndGame();
    WriteFile(SavePath(), "{ torn");
    controller().LoadGameInstance("save");
    {
        const LimitedAccess readOnly(Platform::dataFolder() + "/saves", 0555);
        Answer(Question::LoadError, false);
        // Waits inside the scope, so that the deletion is tried while the folder is still
        // read-only.
        AwaitQuestion();
    }
    EXPECT_TRUE(Files::Exists(SavePath()));
    // One line, with the system's code and reason.
    EXPECT_THAT(TakeErrors("Could not delete"),
                testing::ElementsAre("Delete Error! Error code: 13 Error message: Could not delete " + SavePath() +
                                     ": Permission denied"));

    Answer(Question::LoadError, false);
    AwaitGame();
    EXPECT_FALSE(Files::Exists(SavePath()));
    // One load error for each of the two questions.
    ExpectError("Load Error!", 2);
}

TEST_F(SavedGame, OneThatIsOutOfReachIsNotTakenForNone) {
    EndGame();
    controller().LoadGameInstance("save");
    // A locked file fails when it is read, a locked folder already when the file is looked for.
    // Taken for a missing save, either would start an empty game. Each lock is lifted after the
    // answer, and the last retry finds the save within reach.
    for (const std::string& path : {SavePath(), Platform::dataFolder() + "/saves"}) {
        const LimitedAccess locked(path, 0);
        Answer(Question::LoadError, true);
    }
    AwaitGame();
    EXPECT_EQ(diary().lines, Lines{"old"});
    const std::string prefix = "Load Error! Error code: 13 Error message: Could not ";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(prefix + "read " + SavePath() + ": Permission denied",
                                                   prefix + "look for " + SavePath() + ": Permission denied"));
}

TEST_F(SavedGame, ASupersededLoadIsNoError) {
    EndGame();
    // Holding the flag keeps the session's load waiting, so the second load of the same name can
    // supersede it.
    ASSERT_TRUE(BrindleToolsResources::ClaimSavingAndLoadingResource());
    session().LoadGameInstance(nullptr, "save");
    Step(5);
    services().GetSaveService()->Load(nullptr, "save", {});
    BrindleToolsResources::ReleaseSavingAndLoadingResource();
    AwaitGame();
    EXPECT_EQ(diary().lines, Lines{"old"});
}

TEST_F(SavedGame, OneWithAStrangeCheckpointListFailsToStartAndIsKept) {
    EndGame();
    const Shared<GameData> strange = GameData::Claim();
    strange->AddArray(std::vector{1, 2}, "checkpoints.checkpoint_path_data");
    WriteFile(SavePath(), strange->ToString());
    controller().LoadGameInstance("save");
    // Steps a fixed number of frames, since this game never begins to play and there is no start
    // to wait for.
    Step(20);

    EXPECT_EQ(gameInstance().gameInstanceState(), GameInstanceStates::Error);
    // A game in the Error state refuses to save, which keeps the strange file from being
    // overwritten.
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(Files::Read(SavePath()), strange->ToString());
    ExpectError("Could not initialize and load the game instance for save file save.");
    TakeErrors();
}

TEST(Restart, BringsBackRecordsAndVariables) {
    // Runs once in each process. The first finds no save and starts from day 0; the second must
    // find 12.
    const auto load = [] {
        AddContent({{"Story.variables", R"({ "variables": { "day": 0 } })"}});
        TestGame::Boot(Diary::Game());
        TestGame::LoadGame();
        return TestGame::services().GetVariableService()->GetSharedVariableByName<SharedInt>("Story.day");
    };
    RunInProcess([&] {
        const TestEngine engine;
        load()->setValue(12);
        TestGame::manager<Diary>().lines = {"Sun", "Rain"};
        EXPECT_TRUE(TestGame::SaveGame());
    });
    RunInProcess([&] {
        const TestEngine engine;
        EXPECT_EQ(load()->value(), 12);
        EXPECT_EQ(TestGame::manager<Diary>().lines, (Lines{"Sun", "Rain"}));
    });
}

// Every line of a save holds the same number, so a file that was cut short or mixed from two saves
// shows in the comparison.
constexpr int kLinesPerSave = 400;

/// Checks that the stored save is whole and at least the `confirmed`th, and saves ever higher numbers. Each one whose
/// save has succeeded goes to `pipe`.
void SaveUntilKilled(int confirmed, int pipe) {
    const TestEngine engine;
    TestGame::Boot(Diary::Game());
    TestGame::LoadGame();
    Lines& lines = TestGame::manager<Diary>().lines;
    int number = lines.empty() ? 0 : std::stoi(lines.front());
    // The number may be higher than confirmed, as a kill can fall between a finished save and its
    // report, but never lower.
    ASSERT_GE(number, confirmed);
    ASSERT_EQ(lines, Lines(number > 0 ? kLinesPerSave : 0, ToText(number)));
    std::error_code none;
    // With an error code, a folder that does not exist yet gives the end iterator instead of an
    // exception.
    for (std::filesystem::recursive_directory_iterator file(Platform::dataFolder(), none), end; file != end; ++file)
        ASSERT_NE(file->path().extension(), ".partial") << "A killed save left " << file->path();
    while (true) {
        lines.assign(kLinesPerSave, ToText(++number));
        ASSERT_TRUE(TestGame::SaveGame());
        // Reported only after the save has succeeded, so the parent never counts on a number that
        // was not stored.
        ASSERT_EQ(write(pipe, &number, sizeof number), ssize_t{sizeof number});
    }
}

/// `TARN_TEST_KILLS=1000` makes it thorough.
TEST(Restart, FindsTheLastGoodSaveAfterAKillAtAnyMoment) {
    const char* wanted = std::getenv("TARN_TEST_KILLS");
    int confirmed = 0;
    for (int kill = 0; kill < (wanted ? std::atoi(wanted) : 30); ++kill) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        TestProcess game([&] { SaveUntilKilled(confirmed, ends[1]); });
        // The parent must close its own writing end, or read would not report the end of the pipe
        // once the game is dead, and the loop below would hang.
        close(ends[1]);
        const auto receive = [&] { return read(ends[0], &confirmed, sizeof confirmed) > 0; };

        // The first number proves that the game has loaded, checked the old save and stored a new
        // one, so the kill falls among the saves that follow.
        ASSERT_TRUE(receive()) << "The game did not load after kill " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 20'000)));
        game.Kill();
        // Empties the pipe. If 5, 6 and 7 were reported before the kill, confirmed ends as 7,
        // since the final read of nothing leaves it alone, and the next process must find at least
        // 7.
        while (receive()) {
        }
        close(ends[0]);
    }
}

} // namespace BrindleTools::SaveGameTests
