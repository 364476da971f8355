// The whole game, from the egg to the credits, played through touches by a scripted keeper, once kindly and once
// cruelly. Each act is played in two processes on the same data folder: the game is closed after a goal in the middle
// of the act, once its save is written, and the next process continues it and plays on through the act's end to the
// middle of the next. A process passes only with no error in its log (`TestProcess` checks that as it ends, and each
// act checks its own stretch).
//
// `TARN_TEST_EVERY_SAVE=kind` (or `cruel`) also keeps a copy of the data folder at every save that the game writes on
// that route, and then continues each copy in a process of its own and plays on to the next goal, or through the end
// of the act.

#include "engine/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/social/Achievement.h"
#include "game/story/choices/PersonalityData.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/ui/epilogue/EpilogueDirector.h"
#include "game/ui/epilogue/SharableUI.h"
#include "game/ui/video/VideoLibraryPanel.h"
#include "play/story/GreenIsland.h"
#include "play/story/WastedIsland.h"
#include "play/story/WorksIsland.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Testing {
namespace {

using namespace Tarn;
namespace fs = std::filesystem;

/// Everything a keeper does, act by act, and the ending it earns.
struct Keeper {
    std::string name;
    const GreenIsland::Route* one;
    const WorksIsland::Route* two;
    const WastedIsland::Route* three;
    std::string personality;
    std::string achievement;
};

const Keeper kKind{.name = "kind",
                   .one = &GreenIsland::kKind,
                   .two = &WorksIsland::kKind,
                   .three = &WastedIsland::kKind,
                   .personality = "The Warm Spell",
                   .achievement = "personality_caring"};
const Keeper kCruel{.name = "cruel",
                    .one = &GreenIsland::kCruel,
                    .two = &WorksIsland::kCruel,
                    .three = &WastedIsland::kCruel,
                    .personality = "The Storm Front",
                    .achievement = "personality_volatile"};

/// The keeper, as the whole game sees it: the story's helpers that every act shares.
class Keeping : public Player {
public:
    static bool Unlocked(std::string_view video) {
        bool unlocked = false;
        controller().settings()->TryGetBool(SettingType::User, Format("video_{0}_unlocked", video), unlocked);
        return unlocked;
    }
    static bool UserBool(std::string_view name) {
        bool value = false;
        return controller().settings()->TryGetBool(SettingType::User, name, value) && value;
    }

    /// Fails for each error logged since the last look, naming where the keeper was.
    static void ExpectACleanLog(std::string_view where) {
        for (const std::string& error : TakeErrors())
            ADD_FAILURE() << "An error in the log during " << where << ": " << error;
    }

    /// Reads the recap, taps its Continue, sees the toast of the video that it unlocks, and waits for the next
    /// island's title and the end of the move. An act that read the recap itself leaves nothing to tap.
    static void ReadTheRecap(std::string_view video, std::string_view nextState, std::string_view picture) {
        bool sawTheToast = false;
        const auto lookForTheToast = [&] {
            sawTheToast |= panel<VideoLibraryUnlockToast>().IsVisible();
            return sawTheToast;
        };
        Await(
            "the recap",
            [&] {
                lookForTheToast();
                return (IsShown("Recap/Window/Continue") || InState(nextState)) &&
                       !controller().isHandlingGameTransition();
            },
            90);
        if (IsShown("Recap/Window/Continue")) {
            StepSeconds(0.5);
            Photograph(picture);
            Tap("Recap/Window/Continue");
        }
        Await(
            "the next island",
            [&] {
                lookForTheToast();
                return InState(nextState) && !controller().isHandlingGameTransition();
            },
            90);
        static_cast<void>(StepUntil(lookForTheToast, 3));
        EXPECT_TRUE(Unlocked(video)) << video;
        EXPECT_TRUE(sawTheToast) << "The toast of the video " << video;
    }

    static EpilogueDirector* Director() {
        const SceneObject* object = SceneObject::Find("Director");
        return object ? object->GetComponent<EpilogueDirector>() : nullptr;
    }
    static std::string EpilogueStep() { return Director() ? Director()->currentState() : std::string(); }
    static bool IsAtTheCard() { return InState("End") && EpilogueStep() == EpilogueDirector::STATE_SHARABLE; }

    /// Whether some text on the card says it.
    static bool CardSays(std::string_view words) {
        const Ref<SharableUIPanel> card = Director() ? Director()->sharablePanel() : nullptr;
        if (!card)
            return false;
        return std::ranges::any_of(card->GetComponentsInChildren<Text>(), [&](const Ref<Text>& text) {
            return text && text->sceneObject().activeInHierarchy() && text->text().find(words) != std::string::npos;
        });
    }

    /// From the move to the epilogue: the console's farewell, the galaxy, the card and its Continue, the statistics and
    /// the credits, to the start screen.
    static void PlayTheEnding(const Keeper& keeper) {
        Await("the epilogue", [] { return !EpilogueStep().empty(); }, 90);
        EXPECT_TRUE(InState("End"));
        Await(
            "the card",
            [] {
                if (panel<ConsoleTextBox>().IsVisible())
                    TapAt({640, 360});
                StepSeconds(0.4);
                return EpilogueStep() == EpilogueDirector::STATE_SHARABLE;
            },
            240);
        StepSeconds(1.5);
        Photograph(Format("card_{0}", keeper.name));
        EXPECT_TRUE(CardSays(keeper.personality)) << keeper.personality;
        const Ref<PersonalityProfileData> profile = manager<PlayerChoiceManager>().CalculatePersonalityProfile();
        ASSERT_TRUE(profile);
        ASSERT_TRUE(profile->achievement);
        std::string scores;
        for (const auto& [quality, score] : manager<PlayerChoiceManager>().GatherPersonalityQualityScores())
            scores += Format("{0} {1}; ", quality, score);
        EXPECT_EQ(profile->achievement->achievementName(), keeper.personality) << scores;
        EXPECT_TRUE(UserBool(keeper.achievement)) << "The achievement of " << keeper.personality;

        Tap("Card/Continue");
        Await("the credits", [] { return IsShown("Credits Roll"); });
        Await("the statistics", [] { return IsShown("Credits Roll/Statistics"); }, 30);
        StepSeconds(2);
        Photograph(Format("credits_{0}", keeper.name));
        Await("the end of the credits", [] { return !IsShown("Credits Roll"); }, 120);
        AwaitMenu();
        EXPECT_TRUE(UserBool(EpilogueDirector::GAME_COMPLETE_USER_VARIABLE_KEY));
        EXPECT_EQ(TakeLogged(LogLevel::Log, "Achievement Unlock Success: True").size(), 1U);
    }
};

/// How far a process plays the act in which the game stands.
enum class Until {
    /// The goal after which the game is closed in the middle of the act.
    Middle,
    /// The goal after the one that shows first.
    NextGoal,
    /// The move to what follows the act, and that too.
    End,
};

/// Answers true once a goal has shown and another has taken its place.
std::function<bool()> PastTheFirstGoal() {
    return [first = std::string()]() mutable {
        const std::string goal = Keeping::GoalOnHud();
        if (first.empty())
            first = goal;
        return !goal.empty() && goal != first;
    };
}

/// An act as the whole game plays it.
struct Act {
    std::string_view name;
    /// The states of the progress map in which it is under way, and those in which it is leaving.
    std::vector<std::string_view> underWay;
    std::vector<std::string_view> leaving;
    /// Runs `body` with the act's own player, which is the process's engine.
    void (*withPlayer)(const std::function<void(Player&)>& body);
    /// Whether `play` needs that player, or will take any.
    bool needsItsPlayer;
    /// Plays on from wherever the act stands, as far as it is asked to or to the move to what follows.
    std::function<void(Player&, const Keeper&, Until)> play;
    /// What follows: the recap, and the next island; or the ending.
    std::function<void(const Keeper&)> after;

    bool IsUnderWay() const { return std::ranges::any_of(underWay, Player::InState); }
    bool IsHere() const { return IsUnderWay() || std::ranges::any_of(leaving, Player::InState); }
};

template <class ActPlayer>
void With(const std::function<void(Player&)>& body) {
    ActPlayer player;
    body(player);
}

const std::vector<Act>& Acts() {
    static const std::vector<Act> acts{
        {"the green island",
         {"Start", "One"},
         {"OneDone"},
         With<GreenIsland::ActOne>,
         false,
         [](Player&, const Keeper& keeper, Until until) {
             using GreenIsland::ActOne;
             if (until == Until::Middle)
                 ActOne::PlayTheGreenIsland(*keeper.one, [] { return ActOne::Goal() == "one_bridge"; });
             else
                 ActOne::PlayTheGreenIsland(*keeper.one, until == Until::NextGoal ? PastTheFirstGoal() : nullptr);
         },
         [](const Keeper& keeper) {
             Keeping::ReadTheRecap("chorus", "Two", "recap_one_" + keeper.name);
             // The green island's last goal does not stand over the works island while the colony comes ashore.
             EXPECT_FALSE(Keeping::IsOnHud("Currencies/Goal")) << Keeping::GoalOnHud();
         }},
        {"the works island",
         {"Two"},
         {"TwoDone"},
         With<WorksIsland::Works>,
         true,
         [](Player& player, const Keeper& keeper, Until until) {
             using namespace WorksIsland;
             std::string stopAfter;
             if (until == Until::Middle) {
                 stopAfter = "factory";
             } else if (until == Until::NextGoal) {
                 const auto step = std::ranges::find_if(kSteps, [](const std::string& step) { return !IsOver(step); });
                 stopAfter = step == kSteps.end() ? "" : *step;
             }
             PlayTheWorksIsland(static_cast<Works&>(player), *keeper.two, std::string_view(stopAfter));
         },
         [](const Keeper& keeper) {
             Keeping::ReadTheRecap("forecast", "Three", "recap_two_" + keeper.name);
             // The works island's last goal does not stand over the wasted island while it comes out of the dark.
             EXPECT_FALSE(Keeping::IsOnHud("Currencies/Goal")) << Keeping::GoalOnHud();
         }},
        {"the wasted island",
         {"Three"},
         {"ThreeDone", "End"},
         With<WastedIsland::Wasteland>,
         true,
         [](Player& player, const Keeper& keeper, Until until) {
             using WastedIsland::Wasteland;
             std::function<bool()> stop = [] { return Keeping::IsAtTheCard(); };
             if (until == Until::Middle)
                 stop = WastedIsland::AfterGoal(WastedIsland::Goals::kGifts);
             else if (until == Until::NextGoal)
                 stop = [past = PastTheFirstGoal()] { return past() || Keeping::IsAtTheCard(); };
             WastedIsland::PlayTheWastedIsland(static_cast<Wasteland&>(player), *keeper.three, stop);
         },
         [](const Keeper& keeper) { Keeping::PlayTheEnding(keeper); }},
    };
    return acts;
}

/// The act in which the continued game stands; null beyond the last of them.
const Act* CurrentAct() {
    const auto here = std::ranges::find_if(Acts(), &Act::IsHere);
    return here == Acts().end() ? nullptr : &*here;
}

/// Plays the act from where it stands, as far as asked; and what follows it, if the act has come to its end.
void PlayOn(Player& player, const Keeper& keeper, const Act& act, Until until) {
    SCOPED_TRACE(act.name);
    act.play(player, keeper, until);
    Keeping::ExpectACleanLog(act.name);
    if (act.IsUnderWay() || testing::Test::HasFatalFailure()) {
        EXPECT_NE(until, Until::End) << "The act stopped short of its end.";
        return;
    }
    act.after(keeper);
    Keeping::ExpectACleanLog(Format("what follows {0}", act.name));
}

/// Keeps a copy of the data folder each time the game writes its save in one of the acts, numbered in order.
class SaveKeeper final : public System {
    REFLECTED(SaveKeeper, System);

public:
    SaveKeeper() { RunIn(Phase::EndOfFrame, {this, &SaveKeeper::Look}); }

    static fs::path Copies() { return fs::path(TemporaryFolder()) / "every-save"; }

private:
    /// The path, the file and the time of each copy of the game's save on disk. Files are written by a rename, so each
    /// write shows.
    static std::string SavesOnDisk() {
        std::string seen;
        std::error_code error;
        for (fs::recursive_directory_iterator file(Platform::dataFolder(), error), end; !error && file != end;
             file.increment(error)) {
            struct stat status{};
            if (file->path().stem() == TarnGameController::SAVE_FILE_NAME && stat(file->path().c_str(), &status) == 0)
                seen += Format("{0} {1} {2}.{3};", file->path().string(), status.st_ino, status.st_mtim.tv_sec,
                               status.st_mtim.tv_nsec);
        }
        return seen;
    }

    void Look() {
        const std::string seen = SavesOnDisk();
        const std::optional<std::string> before = std::exchange(_seen, seen);
        const Act* act = CurrentAct();
        if (!before || *before == seen || seen.empty() || !act)
            return;
        fs::create_directories(Copies());
        const auto count = std::distance(fs::directory_iterator(Copies()), fs::directory_iterator());
        const fs::path copy = Copies() / Format("{0:D4} {1}", count + 1, act->underWay.back());
        fs::copy(Platform::dataFolder(), copy, fs::copy_options::recursive);
        // A file half written by a worker is no part of any save.
        std::vector<fs::path> partial;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(copy)) {
            if (file.path().extension() == ".partial")
                partial.push_back(file.path());
        }
        for (const fs::path& file : partial)
            fs::remove(file);
    }

    std::optional<std::string> _seen;
};

DESCRIBE(SaveKeeper) {}

/// The route whose every save `TARN_TEST_EVERY_SAVE` asks to restart from, if it is this one.
bool KeepsEverySave(const Keeper& keeper) {
    const char* route = std::getenv("TARN_TEST_EVERY_SAVE");
    return route && keeper.name == route;
}

/// A stretch of the game that one process plays: an act, and how far.
struct Stretch {
    const Act* act;
    Until until;
};

/// The whole game, process by process. Each act is played in two: the first to the goal in its middle, where the game
/// is closed, and the second on from there through its end and what follows it. The second goes on to the middle of the
/// next act too, where its player can play that act's end; otherwise the game is closed again as the next act begins.
std::vector<std::vector<Stretch>> Processes() {
    std::vector<std::vector<Stretch>> processes;
    for (const Act& act : Acts()) {
        if (processes.empty() || processes.back().back().act->needsItsPlayer)
            processes.emplace_back();
        processes.back().push_back({&act, Until::Middle});
        processes.push_back({{&act, Until::End}});
    }
    return processes;
}

void PlayTheWholeGame(const Keeper& keeper) {
    const bool keepsSaves = KeepsEverySave(keeper);
    for (const std::vector<Stretch>& process : Processes()) {
        RunInProcess([&] {
            process.back().act->withPlayer([&](Player& player) {
                if (keepsSaves)
                    GetSystem<SaveKeeper>();
                Keeping::Resume();
                for (const auto& [act, until] : process) {
                    ASSERT_EQ(CurrentAct(), act) << "The game is not in " << act->name;
                    PlayOn(player, keeper, *act, until);
                    if (until == Until::Middle)
                        Photograph(Format("closed_in_{0}_{1}", act->underWay.back(), keeper.name));
                }
                Keeping::CloseTheGame();
            });
        });
        if (testing::Test::HasFailure())
            return;
    }
}

/// How many expectations have failed in this test so far, in this process and in the one that forked it.
int FailuresSoFar() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failed += result.GetTestPartResult(part).failed() ? 1 : 0;
    return failed;
}

/// Whether `body` meets every expectation in a process of its own, with no error in its log. A process that is
/// forked after a failure inherits it, and so fails as it ends whatever it did itself: it leaves a mark instead.
bool PassesInProcess(const std::function<void()>& body) {
    const fs::path passed = fs::path(TemporaryFolder()) / "passed";
    fs::remove(passed);
    TestProcess process([&] {
        const int before = FailuresSoFar();
        body();
        Keeping::ExpectACleanLog("the end of the process");
        if (FailuresSoFar() == before)
            WriteFile(passed, "");
    });
    static_cast<void>(process.Wait());
    return fs::exists(passed);
}

/// Continues each kept save in a process of its own, and plays on to the next goal, or through the end of the act.
void RestartFromEverySave(const Keeper& keeper) {
    std::vector<fs::path> copies;
    for (const fs::directory_entry& copy : fs::directory_iterator(SaveKeeper::Copies()))
        copies.push_back(copy.path());
    std::ranges::sort(copies);
    EXPECT_FALSE(copies.empty());
    int playedOn = 0;
    for (const fs::path& copy : copies) {
        SCOPED_TRACE(copy.filename().string());
        const auto act = std::ranges::find_if(Acts(), [&](const Act& act) {
            return copy.filename().string().ends_with(Format(" {0}", act.underWay.back()));
        });
        ASSERT_NE(act, Acts().end());
        fs::remove_all(Platform::dataFolder());
        fs::copy(copy, Platform::dataFolder(), fs::copy_options::recursive);
        const bool passed = PassesInProcess([&] {
            act->withPlayer([&](Player& player) {
                Keeping::Resume();
                ASSERT_EQ(CurrentAct(), &*act) << "The game is not in " << act->name;
                PlayOn(player, keeper, *act, Until::NextGoal);
            });
        });
        EXPECT_TRUE(passed) << "The game continued from the save " << copy.filename().string() << " did not play on.";
        playedOn += passed ? 1 : 0;
    }
    std::printf("The game played on from %d of the %zu saves of the %s keeper.\n", playedOn, copies.size(),
                keeper.name.c_str());
}

class WholeGame : public testing::TestWithParam<const Keeper*> {};

TEST_P(WholeGame, FromTheEggToTheCredits) {
    const Keeper& keeper = *GetParam();
    PlayTheWholeGame(keeper);
    if (KeepsEverySave(keeper) && !HasFailure())
        RestartFromEverySave(keeper);
}

INSTANTIATE_TEST_SUITE_P(Keepers, WholeGame, testing::Values(&kKind, &kCruel),
                         [](const auto& info) { return info.param->name; });

} // namespace
} // namespace Testing
