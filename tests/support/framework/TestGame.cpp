/*
 * Builds a small game from JSON assets and drives it from a test. `OpenGameScene` adds the assets,
 * stores the test's `GameSetup` and loads the scene with the `Game` component; the test's own
 * configurations then supply the controller and the game instance, which look up the stored setup.
 * The controller queues each decision with its callback until `Answer` takes it. The calls that
 * wait all go through `Await`, which steps the engine until a condition holds.
 */
#include "support/framework/TestGame.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Pending.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/GameFactory.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/social/GameSocialPlatform.h"

namespace Testing {

using namespace BrindleTools;

namespace {

// One setup for the whole process, because the framework creates the factory and the game instance
// itself and passes them nothing of the test's. Each `OpenGameScene` replaces it.
GameSetup& Setup() {
    static GameSetup setup;
    return setup;
}

// Gives load errors the same yes-or-no callback as the other questions, so that one queue can hold
// them all.
Action<bool> RetryOrDelete(Action<LoadErrorAnswer> callback) {
    return [callback](bool retry) { callback(retry ? LoadErrorAnswer::Retry : LoadErrorAnswer::Delete); };
}

class TestFactory final : public GameFactory {
    REFLECTED(TestFactory, GameFactory);

    // An empty function in the setup means the framework's own factory; calling it would throw.
    Own<IServiceFactory> CreateServiceFactory() override {
        return Setup().createServiceFactory ? Setup().createServiceFactory() : GameFactory::CreateServiceFactory();
    }

    Own<GameSocialPlatform> CreateSocialPlatform() override {
        return Setup().createSocialPlatform ? Setup().createSocialPlatform() : GameFactory::CreateSocialPlatform();
    }
};

class TestControllerConfiguration final : public GameControllerConfiguration {
    REFLECTED(TestControllerConfiguration, GameControllerConfiguration);

    Own<IGameController> CreateGameController() override { return Make<TestController>(); }
};

class TestInstanceConfiguration final : public GameInstanceConfiguration {
    REFLECTED(TestInstanceConfiguration, GameInstanceConfiguration);

    Shared<IGameInstance> CreateGameInstance() override { return MakeShared<TestGameInstance>(); }
};

DESCRIBE(TestFactory) {}
DESCRIBE(TestControllerConfiguration) {}
DESCRIBE(TestInstanceConfiguration) {}

/// The text of the object `base`, with the members of `changes` set.
std::string Merge(std::string_view base, std::string_view changes) {
    Json merged = Json::Parse(base);
    const Json members = Json::Parse(changes);
    // Works on the outermost members only: a nested object in `changes` takes the place of the
    // whole one in `base`. The default "{}" changes nothing.
    for (const auto& [name, value] : members.AsObject())
        merged.Set(name, value);
    return merged.ToString();
}

} // namespace

DESCRIBE(TestGameInstance) {}
DESCRIBE(TestController) {}

void TestGameInstance::RegisterManagersInternal() {
    if (Setup().registerManagers)
        Setup().registerManagers(*this);
}

void TestController::HandleUserChange(Action<bool> callback) {
    // The callback is not called here, so whatever waits for it stays pending until the test
    // answers.
    questions.emplace_back(Question::UserChange, callback);
}

void TestController::HandleCloudConflictResolution(Action<bool> callback) {
    questions.emplace_back(Question::CloudConflict, callback);
}

void TestController::InitializeFactory(Action<bool> callback) {
    _gameFactory = Make<TestFactory>();
    _gameFactory->Initialize(callback);
}

void TestController::HandleSaveErrorInternal(const SaveOperationResult&, Action<bool> callback) {
    // Only the kind of question is kept; the result with its details is dropped.
    questions.emplace_back(Question::SaveError, callback);
}

void TestController::HandleLoadErrorInternal(const LoadOperationResult&, Action<LoadErrorAnswer> callback) {
    questions.emplace_back(Question::LoadError, RetryOrDelete(callback));
}

void TestController::HandleSettingsLoadErrorInternal(const LoadOperationResult&, Action<LoadErrorAnswer> callback) {
    questions.emplace_back(Question::SettingsLoadError, RetryOrDelete(callback));
}

Routine TestController::IEOnBeginGameInstance() {
    // The standard start has to finish first. The count goes up last, as it is what `AwaitGame`
    // takes for a game that is playing.
    co_yield StandardGameController::IEOnBeginGameInstance();
    // The registry begins the scenes in its next update.
    co_yield NextFrame{};
    ++begunGameCount;
}

void TestGame::Boot(GameSetup setup) {
    OpenGameScene(std::move(setup));
    // The scene is only loaded so far; the controller initializes during the steps that this
    // takes.
    Await("the start-up",
          [] { return controller().initializationState() == GameControllerInitializationState::Initialized; });
}

void TestGame::OpenGameScene(GameSetup setup) {
    AddContent({
        {"test/SceneCounts", R"({ "type": "BWBehaviourRegistrySceneConfiguration" })"},
        {"test/Registry",
         R"({ "type": "BWBehaviourRegistryConfiguration", "_sceneConfiguration": "test/SceneCounts" })"},
        {"test/AssetProvider", R"({ "type": "CatalogueBTBootstrapAssetProvider" })"},
        {"test/Controller", Merge(R"({ "type": "TestControllerConfiguration",
                                       "_mainMenuScene": "test/MainMenu.scene",
                                       "_persistentObjectsScene": "test/Persistent.scene",
                                       "_bootstrapAssetProvider": "test/AssetProvider" })",
                                  setup.controller)},
        {"test/Start.checkpoint", R"({ "$labels": [ "bt_core" ] })"},
        {"test/Start.scenario", R"({ "_checkpoint": "test/Start.checkpoint" })"},
        {"test/Instance",
         Merge(R"({ "type": "TestInstanceConfiguration", "_newGameFirstScenario": "test/Start.scenario" })",
               setup.instance)},
        {"test/Settings", Merge(R"({ "type": "GameSettingConfiguration" })", setup.settings)},
        {"ProjectPreferences", Merge(R"({ "type": "ProjectPreferences",
                                          "_bwBehaviourRegistryConfiguration": "test/Registry",
                                          "_gameControllerConfiguration": "test/Controller",
                                          "_gameInstanceConfiguration": "test/Instance",
                                          "_gameSettingConfiguration": "test/Settings" })",
                                     setup.preferences)},
        {"BrindleToolsVersionInformation", R"({ "type": "VersionInformation" })"},
        {"test/MainMenu.scene", R"({ "objects": [] })"},
        {"test/Persistent.scene", R"({ "objects": [] })"},
        {"test/Game.scene", R"({ "objects": [ { "name": "Game", "components": [)" +
                                Merge(R"({ "type": "Game" })", setup.game) + "] } ] }"},
    });
    // Comes after the texts above have been merged, since it moves them away, and before the scene
    // loads, since the objects made from then on read it.
    Setup() = std::move(setup);
    Scenes::Load("test/Game.scene");
}

void TestGame::BeginGame(std::string saveName) {
    controller().BeginNewGameInstance(std::move(saveName));
    AwaitGame();
}

void TestGame::LoadGame(std::string saveName) {
    controller().LoadGameInstance(std::move(saveName));
    AwaitGame();
}

void TestGame::AwaitGame() {
    // Waits for a rise and not for a fixed number, so it works for later games too: with 2 begun
    // so far, it waits for the third. Reading the count after the request is early enough, because
    // `IEOnBeginGameInstance` lets a frame pass before it raises it.
    Await("a game to begin", [before = controller().begunGameCount] { return controller().begunGameCount > before; });
}

bool TestGame::SaveGame() {
    const Pending<bool> saved;
    gameInstance().SaveGameCompletion(saved.Callback());
    // The result may be read only once the callback has run, so this wait must come before
    // `*saved`.
    Await("the save", [&] { return saved.isDone(); });
    return *saved;
}

void TestGame::EndGame() {
    session().EndGameInstance();
    Await("the game to end", [] { return !session().currentInstance(); });
}

void TestGame::Answer(TestController::Question question, bool answer) {
    auto& questions = controller().questions;
    // Only the oldest question counts. If a `SaveError` is in front, waiting for a `LoadError`
    // behind it fails, so questions are answered in the order in which they were asked.
    Await("the controller to be asked", [&] { return !questions.empty() && questions.front().first == question; });
    // Copied out and removed before the call: `pop_front` destroys the stored one, and the
    // callback may lead to a new question, which must find this one gone.
    const Action<bool> callback = questions.front().second;
    questions.pop_front();
    callback(answer);
}

void TestGame::Await(std::string_view what, const std::function<bool()>& condition) {
    // `StepUntil` answers false when it gives up; the exception then ends the test with the name
    // of what was missing.
    if (!TestEngine::StepUntil(condition))
        throw InvalidOperation(Format("Waited in vain for {0}.", what));
}

TestController& TestGame::controller() {
    // Throws `std::bad_cast` if the running game has another kind of controller.
    return dynamic_cast<TestController&>(*Game::instance()->gameController());
}

} // namespace Testing
