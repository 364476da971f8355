#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "framework/core/ObjectPool.h"
#include "framework/instancing/FileSystemService.h"
#include "framework/social/GameSocialPlatform.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::StartUpTests {

using namespace Testing;
using State = GameControllerInitializationState;

// Reports failure at once, but goes on counting updates, which shows whether it still gets its
// turn in each frame.
struct FailingFileSystem final : NonPersistentFileSystemService {
    REFLECTED(FailingFileSystem, NonPersistentFileSystemService);
    void InitializeInternal(Action<bool> onComplete) override { onComplete(false); }
    void Update(float) override { ++updates; }
    int updates = 0;
};

struct FailingServices final : ServiceFactory {
    REFLECTED(FailingServices, ServiceFactory);
    // Replaces only this service. The others are made as the base factory makes them.
    Own<IFileSystemService> CreateFileSystemService() override { return Make<FailingFileSystem>(); }
};

struct FailingPlatform final : GameSocialPlatform {
    REFLECTED(FailingPlatform, GameSocialPlatform);
    void Initialize(Action<bool> onComplete) override { onComplete(false); }
};

struct SlowBootstrap final : GameStartBootstrapHandler {
    REFLECTED(SlowBootstrap, GameStartBootstrapHandler);
    bool ShouldRunGameStartBootstrap() override { return true; }
    Routine GameStartBootstrap(Action<> onComplete) override {
        // Holds the start back for a second, since the game may go on only after onComplete.
        co_yield Delay{1};
        onComplete();
    }
};

DESCRIBE(FailingFileSystem) {}
DESCRIBE(FailingServices) {}
DESCRIBE(FailingPlatform) {}
DESCRIBE(SlowBootstrap) {}

class StartUp : public GameTest {
protected:
    /// Answers the error event's message.
    static std::string FailToBoot(GameSetup setup) {
        OpenGameScene(std::move(setup));
        // The handler captures a copy and completes that one. Copies share their result, so the
        // Pending here is done as well.
        const Pending<std::string> error;
        controller().onInitializationError.Add(
            [error](Object*, const GameControllerEventArgs& args) { error.Complete(args.errorMessage()); });
        Await("the failure", [&] { return error.isDone(); });
        EXPECT_EQ(controller().initializationState(), State::Error);
        ExpectError("the game does not begin");
        return *error;
    }

    static bool IsOpen(std::string_view sceneName) { return Scenes::FindByName(sceneName).IsValid(); }
};

using Content = EngineTest;

// A failed look isn't remembered: each one tries again and logs its own error, and the look after
// the content was added succeeds.
TEST_F(Content, WithoutPreferencesNothingStartsAndTheNextLookTriesAgain) {
    EXPECT_FALSE(Game::instance());
    ExpectError("Failed to load ProjectPreferences from addressables. Aborting...");
    EXPECT_FALSE(Game::instance());
    ExpectError("Failed to load ProjectPreferences from addressables. Aborting...");

    // The least that lets a Game come into being. "$without" leaves out the controller, instance
    // and settings configurations, so the game has its registry but no controller. The missing
    // version information costs an error and nothing more.
    AddContent({{"Counts", R"({ "type": "BWBehaviourRegistrySceneConfiguration" })"},
                {"Registry", R"({ "type": "BWBehaviourRegistryConfiguration", "_sceneConfiguration": "Counts" })"},
                {"ProjectPreferences",
                 R"({ "type": "ProjectPreferences", "_bwBehaviourRegistryConfiguration": "Registry",
                        "$without": ["_gameControllerConfiguration", "_gameInstanceConfiguration",
                                     "_gameSettingConfiguration"] })"}});
    const Ref<Game> game = Game::instance();
    ExpectError("Failed to load BrindleToolsVersionInformation from addressables.");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->bwBehaviourRegistry());
    EXPECT_FALSE(game->brindleToolsVersionData());
    EXPECT_FALSE(game->gameController());
}

TEST_F(StartUp, BringsUpNineteenServicesInOrderAndThePersistentScene) {
    Boot();

    std::vector<std::string> names;
    services().Map([&](IService& service) {
        // Reads the type of the object behind the interface and drops "Service" from its name to
        // keep the list short.
        names.push_back(Strings::Replace(ObjectOf(&service)->runtimeType().name(), "Service", ""));
    });
    EXPECT_EQ(Strings::Join(names, " "),
              "FileSystem Security Save SceneLoading AssetBundle Debug Variable Event Dialogue Zone Camera CameraRig "
              "Localization Asset Checkpoint Quality BrindleScript Input IntegrationsSupport");
    EXPECT_TRUE(IsOpen("Persistent"));
    EXPECT_TRUE(controller().startedFromGameOrMainMenuScene());
    // Managers belong to a game, and none has begun yet.
    EXPECT_FALSE(Game::instance()->managers());
}

TEST_F(StartUp, OneFailingServiceFailsItAndTheServicesAreStillUpdated) {
    EXPECT_EQ(FailToBoot({.createServiceFactory = Make<FailingServices>}), "Could not initialize the services.");
    ExpectError("Could not initialize service");
    ExpectError("Could not initialize the Service Locator");

    // Read after the failure, so the three further updates show that the services keep running in
    // the error state, once a frame.
    const int updates = services().GetService<FailingFileSystem>()->updates;
    Step(3);
    EXPECT_EQ(services().GetService<FailingFileSystem>()->updates, updates + 3);
}

// Unlike a failing service, a failing platform stops the start before the services are registered,
// so there are none to update and no settings either.
TEST_F(StartUp, AFailingSocialPlatformLeavesNoServices) {
    EXPECT_EQ(FailToBoot({.createSocialPlatform = Make<FailingPlatform>}), "Could not initialize the service factory.");
    ExpectError("Could not initialize the Social Platform.");
    ExpectError("Could not create and register objects successfully.");
    EXPECT_EQ(services().serviceCount(), 0);
    EXPECT_FALSE(controller().settings());
}

TEST_F(StartUp, NothingStartsWithoutAPersistentScene) {
    // The empty name is rejected while the configuration is being read, with the file and the
    // field in the message. The preferences then fail to load as a consequence.
    OpenGameScene({.controller = R"({ "_persistentObjectsScene": "" })"});
    const std::string fault = "test/Controller.json: $._persistentObjectsScene: a scene is needed here";
    EXPECT_EQ(Frame::fault(), fault);
    ExpectError(fault);
    ExpectError("Failed to load ProjectPreferences from addressables. Aborting...");
}

TEST_F(StartUp, WaitsForTheBootstrapHandler) {
    AddContent({{"Bootstrap", R"({ "type": "SlowBootstrap" })"}});
    OpenGameScene({.game = R"({ "_gameStartBootstrapHandler": "Bootstrap" })"});
    // Half a second falls within the handler's delay of one second, so there must be no controller
    // yet. The two seconds after it go well past the delay.
    StepSeconds(0.5);
    EXPECT_FALSE(Game::instance()->gameController());
    StepSeconds(2);
    EXPECT_EQ(controller().initializationState(), State::Initialized);
}

TEST_F(StartUp, TheStandardControllerGoesThroughItsMenuToOneGame) {
    OpenGameScene({.controller = R"({ "type": "GameControllerConfiguration" })"});
    const Ref<Game> game = Game::instance();
    Await("the menu", [] { return IsOpen("MainMenu"); });

    game->gameController()->BeginNewGameInstance("first");
    // Asked for in the same frame as the first game, and it must not replace it.
    game->gameController()->BeginNewGameInstance("second");
    Await("the game", [&] { return game->gameInstance() && game->gameInstance()->hasBeenStarted(); });
    EXPECT_EQ(game->gameInstance()->saveFileName(), "first");
    EXPECT_FALSE(IsOpen("MainMenu"));
}

TEST_F(StartUp, DebugModeSkipsThePersistentSceneAndPlaysAdHoc) {
    OpenGameScene(
        {.controller = R"({ "type": "GameControllerConfiguration" })", .game = R"({ "_runtimeMode": "Debug" })"});
    const Ref<Game> game = Game::instance();
    // Nothing asks for a game here: debug mode begins one by itself, under the save name "adhoc".
    Await("the game", [&] { return game->gameInstance() && game->gameInstance()->hasBeenStarted(); });
    EXPECT_EQ(game->gameInstance()->saveFileName(), "adhoc");
    EXPECT_FALSE(IsOpen("Persistent"));
}

TEST_F(StartUp, LosingTheFocusTwiceStillRestoresTheFrameRate) {
    Boot();
    BeginGame();
    Time::setTargetFrameRate(60);

    controller().OnApplicationFocus(false);
    // The first loss lowers the rate from 60 to 5. The second must not take that 5 for the rate to
    // restore, or the game would stay slow once the focus is back.
    controller().OnApplicationFocus(false);
    EXPECT_EQ(Time::targetFrameRate(), 5);
    EXPECT_EQ(gameInstance().gameInstanceState(), GameInstanceStates::Paused);

    controller().OnApplicationFocus(true);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(gameInstance().gameInstanceState(), GameInstanceStates::Playing);
}

TEST_F(StartUp, TheControllerFillsObjectPools) {
    Boot();
    const auto pool = Make<ObjectPool>(SceneObject::Create("Pebble"), SceneObject::Create("Heap").transform(), 3);
    // Nothing is taken from the pool. The controller makes its three copies over the next frames
    // and puts them under "Heap".
    Step(10);
    EXPECT_EQ(SceneObject::Find("Heap")->transform().childCount(), 3);
}

} // namespace BrindleTools::StartUpTests
