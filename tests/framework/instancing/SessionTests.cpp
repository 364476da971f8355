/*
 * Runs whole game sessions inside a test game and checks the states, error messages and manager
 * hooks that result. The Session fixture boots the game and then collects what the session
 * announces, while Probe, registered as a manager, writes its hooks to the shared calls list and
 * holds back its initialization until a test answers it. That keeps a game in Initializing for as
 * long as a test needs. Starts, ends and loads take several frames, so tests step or await between
 * a request and its check.
 */
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "framework/instancing/GameSessionController.h"
#include "framework/instancing/Manager.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/state/GameData.h"
#include "framework/state/Scenario.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::SessionTests {

using namespace Testing;
using enum GameInstanceStates;
using testing::ElementsAre;
using testing::HasSubstr;

// Probe's hooks append here in the order they run, so comparing the whole list checks order and
// number as well as presence.
std::vector<std::string> calls;

/// Notes its hooks, and answers its initialization when the test does.
struct Probe : Manager {
    REFLECTED(Probe, Manager);

    // Only stores the callback. The game stays in Initializing until a test calls answer itself.
    void InitializeInternal(Action<bool> onComplete) override { answer = onComplete; }
    void SetupInternal() override { calls.emplace_back("setup"); }
    void OnLoadSaveDataInternal(IGameInstance&) override { calls.emplace_back("load"); }
    void OnPauseGameInstanceInternal(IGameInstance&) override { calls.emplace_back("pause"); }
    void OnResumeGameInstanceInternal(IGameInstance&) override { calls.emplace_back("resume"); }
    void TeardownInternal() override { calls.emplace_back("teardown"); }
    // Counted apart from calls, so that the number of frames a test takes doesn't change the list
    // of hooks.
    void Update(float) override { ++updates; }

    Action<bool> answer;
    int updates = 0;
};

// Keeps the callback before it throws, so a test can still answer true afterwards and see whether
// a late success revives the failed game.
struct Thrower final : Probe {
    REFLECTED(Thrower, Probe);

    void InitializeInternal(Action<bool> onComplete) override {
        answer = onComplete;
        throw InvalidOperation("No start.");
    }
};

// The number is the user's identity: two Player objects with the same number are the same user,
// though they are different objects.
struct Player final : GameLocalUser {
    REFLECTED(Player, GameLocalUser);
    explicit Player(int number) : number(number) {}
    int localID() const override { return number; }
    int number;
};

struct Lobby final : GameSocialPlatform {
    REFLECTED(Lobby, GameSocialPlatform);

    // Sets the user before it reports success, so whoever is called back already finds the new
    // one. Each call makes a new Player, even for a number that was used before.
    void InitiateChangeProfile(Action<bool> callback) override {
        SetLocalUser(MakeShared<Player>(nextPick));
        callback(true);
    }

    int nextPick = 0;
};

DESCRIBE(Probe) {}
DESCRIBE(Thrower) {}
DESCRIBE(Player) {}
DESCRIBE(Lobby) {}

class Session : public GameTest {
protected:
    // The handlers are added after Boot, so errors raised during booting don't land in errors.
    void BootAndListen(GameSetup setup = {}) {
        Boot(std::move(setup));
        session().onGameInstanceError.Add([this](Object*, const auto& args) { errors.push_back(args.errorMessage()); });
        session().onShutdownGameInstance.Add([this](Object*, const auto&) { ++shutdowns; });
    }

    /// Until the instance waits for its probe.
    void BeginWithProbe() {
        BootAndListen({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<Probe>(); }});
        controller().BeginNewGameInstance("save");
        // The instance exists before its managers are ready, so this returns while the probe is
        // still unanswered and the state is Initializing.
        Await("the instance", [] { return static_cast<bool>(session().currentInstance()); });
    }

    static GameInstanceStates state() { return gameInstance().gameInstanceState(); }

    std::vector<std::string> errors;
    int shutdowns = 0;
};

TEST_F(Session, TakesItsManagersThroughAGame) {
    BeginWithProbe();
    // Five frames without an answer must neither move the game on nor update the probe.
    Step(5);
    EXPECT_EQ(state(), Initializing);
    EXPECT_EQ(manager<Probe>().updates, 0);
    manager<Probe>().answer(true);
    AwaitGame();

    session().PauseGameInstance("menu");
    session().PauseGameInstance("video");
    // Holding a tag twice counts once: the single resume of "video" further down is enough to let
    // it go. Resuming "menu" before that changes nothing, as "video" still holds the game.
    session().PauseGameInstance("video");
    const int updates = manager<Probe>().updates;
    session().ResumeGameInstance("menu");
    Step(3);
    EXPECT_EQ(manager<Probe>().updates, updates);
    EXPECT_EQ(Time::timeScale(), 0);
    session().ResumeGameInstance("video");
    Step(3);
    EXPECT_EQ(manager<Probe>().updates, updates + 3);

    // The condition is never met, so this coroutine can stop only because the game ends.
    const auto gameplay = AsyncHelper::StartBWCoroutine(Until([] { return false; }), CoroutineType::Gameplay);
    // This reference doesn't keep the probe alive. It turns false once the manager is destroyed,
    // which the end of the game must bring about.
    const Ref<Probe> probe = manager<Probe>();
    // Ends the game while a tag is still held. Time must run again afterwards all the same.
    session().PauseGameInstance("menu");
    EndGame();
    // Three pause requests in a row give one "pause", and the end of a paused game goes straight
    // to "teardown" with no "resume" before it.
    EXPECT_THAT(calls, ElementsAre("setup", "load", "pause", "resume", "pause", "teardown"));
    EXPECT_FALSE(gameplay->isRunning());
    EXPECT_FALSE(probe);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Session, WithoutAGameTheTagsStillStopTimeAndEveryRequestIsReported) {
    BootAndListen();
    // The cast gives access to pauseStackDebug, which lists the tags still held, each followed by
    // a slash.
    const auto& tags = dynamic_cast<const GameSessionController&>(session());
    session().PauseGameInstance("menu");
    session().PauseGameInstance("video");
    session().ResumeGameInstance("menu");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(tags.pauseStackDebug(), "video/");

    session().ResumeGameInstance("video");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(tags.pauseStackDebug(), "");
    // An odd scale shows that resuming with no tag held sets time back to 1, even for a tag that
    // was never there.
    Time::setTimeScale(0.5F);
    session().ResumeGameInstance("never held");
    EXPECT_EQ(Time::timeScale(), 1);

    session().SaveGameInstance();
    session().EndGameInstance();
    session().RestartGameInstanceFromLastSave();
    // Two pauses give one message, because only the first tag tries to pause a game. Resuming
    // "menu" gives none, as "video" is still held; resuming "video" and the unknown tag give one
    // each. Ending without a game is reported in the same words as saving.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no currently running game instance to pause."),
                                    HasSubstr("no currently running game instance to resume."),
                                    HasSubstr("no currently running game instance to resume."),
                                    HasSubstr("no currently running game instance to save."),
                                    HasSubstr("no currently running game instance to save."),
                                    HasSubstr("no currently running game instance to restart.")));
    EXPECT_EQ(shutdowns, 0);
}

// Error is a final state here. The late answer doesn't start the game, ending it adds no message
// and doesn't clear it away, and so the load that follows is refused because a game is still
// there.
TEST_F(Session, AManagerThatThrowsFailsTheGameForGood) {
    BootAndListen({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<Thrower>(); }});
    controller().BeginNewGameInstance("save");
    Await("the failure", [&] { return !errors.empty(); });
    manager<Thrower>().answer(true);
    session().EndGameInstance();
    session().LoadGameInstance(nullptr, "save");
    Step(10);

    EXPECT_EQ(state(), Error);
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("could not be initialized. The current state of the game instance is Error"),
                            HasSubstr("must be ended before")));
    ExpectError("No start.");
    ExpectError("Could not initialize manager \"Thrower\"");
    EXPECT_EQ(TakeErrors("Could not initialize").size(), 3U);
}

// While the managers are starting, ending, restarting and saving are all refused. Each refusal is
// reported, and none of them counts as a shutdown.
TEST_F(Session, AGameThatIsStartingIsNeitherEndedNorSaved) {
    BeginWithProbe();
    session().EndGameInstance();
    session().RestartGameInstanceFromLastSave();
    EXPECT_FALSE(SaveGame());
    ExpectError("Cannot save game instance save");

    EXPECT_EQ(shutdowns, 0);
    EXPECT_THAT(
        errors,
        ElementsAre(
            HasSubstr("Could not end the game instance. The current state of the game instance is Initializing"),
            HasSubstr("during restart")));
    // The refused requests must leave the start intact, so the game still comes up once the probe
    // answers.
    manager<Probe>().answer(true);
    AwaitGame();
}

TEST_F(Session, ASecondStartIsRefusedWhileTheConfigurationLoads) {
    BootAndListen();
    session().BeginNewGameInstance(nullptr, "first");
    // Follows in the same frame, before the first request has produced an instance. The first
    // request must already block it.
    session().LoadGameInstance(nullptr, "second");
    Step(10);
    EXPECT_EQ(gameInstance().saveFileName(), "first");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("must be ended before")));
}

// No game could begin without it, so the program ends before there is anything to play.
TEST_F(Session, AMissingConfigurationStopsTheStart) {
    OpenGameScene({.preferences = R"({ "_gameInstanceConfiguration": "Nowhere" })"});
    Await("the failure", [] { return controller().initializationState() == GameControllerInitializationState::Error; });
    EXPECT_TRUE(Frame::isQuitRequested());
    EXPECT_EQ(Frame::fault(), R"(Could not load the game instance configuration "Nowhere".)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be initialized")));
}

TEST_F(Session, RestartsFromTheLastSave) {
    BootAndListen();
    BeginGame();
    gameInstance().saveData()->AddData(1, "day");
    ASSERT_TRUE(SaveGame());
    // Given after the save, so it must be gone after the restart. Finding 1 again shows that the
    // data came from the file.
    gameInstance().saveData()->AddData(2, "day");

    session().RestartGameInstanceFromLastSave();
    AwaitGame();
    int day = 0;
    gameInstance().saveData()->TryGetData(day, "day");
    EXPECT_EQ(day, 1);
}

TEST_F(Session, AScenarioReplacesTheGameAndMayKeepItsSave) {
    AddContent({{"Storm", R"({ "type": "Scenario" })"}});
    BootAndListen();
    BeginGame("mine");
    // The order matters: the pass that retains the save needs "mine" to be still in use, and the
    // other pass replaces that name with "scenario". Each scenario starts over a running game,
    // without an explicit end.
    for (const auto& [retain, saveName] : {std::pair(true, "mine"), std::pair(false, "scenario")}) {
        controller().BeginScenario(*Assets::Load<Scenario>("Storm"), retain);
        AwaitGame();
        EXPECT_EQ(gameInstance().saveFileName(), saveName);
    }
}

TEST_F(Session, AScenarioNeverReachesAGameThatIsStarting) {
    AddContent({{"Storm", R"({ "type": "Scenario" })"}});
    BootAndListen({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<Probe>(); }});
    Scenario& storm = *Assets::Load<Scenario>("Storm");
    session().LoadGameInstance(nullptr, "mine");
    // Asks at two points of the start: here before there is an instance, and again below when the
    // instance has its save data but its probe hasn't answered. The two are refused with different
    // messages.
    session().BeginScenario(storm, false);
    Await("the probe", [] { return session().currentInstance() && gameInstance().saveData(); });
    session().BeginScenario(storm, true);
    manager<Probe>().answer(true);
    Await("the game", [] { return state() == Playing; });

    EndGame();
    // Gives a scenario that had been queued, not refused, the time to start. None may appear once
    // the game has ended.
    Step(10);
    EXPECT_FALSE(session().currentInstance());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("must be ended before"), HasSubstr("Could not end")));
}

TEST_F(Session, OnlyTheSameUserGoesOnAfterAChange) {
    BootAndListen({.createSocialPlatform = Make<Lobby>});
    Lobby& lobby = *session().socialPlatformController()->socialPlatform().As<Lobby>();
    lobby.SetLocalUser(MakeShared<Player>(1));
    BeginGame();

    lobby.SetLocalUser(MakeShared<Player>(2));
    // Player 2 has taken over from player 1, which pauses the game. Picking 3 leaves it paused, as
    // the check at the top of the second pass shows, and picking 1 lets it go on.
    for (const int pick : {3, 1}) {
        EXPECT_EQ(state(), Paused);
        lobby.nextPick = pick;
        Answer(TestController::Question::UserChange, false);
        Step(3);
    }
    EXPECT_EQ(state(), Playing);
    // The returning user is a new Player with the old number, and the game must take over that
    // object instead of keeping the one it began with.
    EXPECT_EQ(gameInstance().user(), lobby.localUser());

    lobby.SetLocalUser(nullptr);
    EXPECT_EQ(state(), Paused);
}

} // namespace BrindleTools::SessionTests
