#pragma once

#include "framework/instancing/Game.h"
#include "framework/instancing/GameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/ServiceFactory.h"
#include "framework/instancing/StandardGameController.h"
#include "framework/runtime/ServiceLocator.h"
#include "support/TestEngine.h"

#include <deque>
#include <functional>

namespace Testing {

class TestGameInstance;

/// How a test's game differs from the plainest one. The texts are JSON objects, whose members go into that asset.
struct GameSetup {
    /// `ProjectPreferences`, `GameControllerConfiguration`, `GameInstanceConfiguration`, `GameSettingConfiguration`,
    /// and the `Game` component.
    std::string preferences = "{}";
    std::string controller = "{}";
    std::string instance = "{}";
    std::string settings = "{}";
    std::string game = "{}";

    /// For each game instance: `[](TestGameInstance& game) { game.RegisterManager<Weather>(); }`.
    std::function<void(TestGameInstance&)> registerManagers = {};
    /// Each replaces the framework's own.
    std::function<Engine::Own<BrindleTools::IServiceFactory>()> createServiceFactory = {};
    std::function<Engine::Own<BrindleTools::GameSocialPlatform>()> createSocialPlatform = {};
};

class TestGameInstance final : public BrindleTools::GameInstance {
    REFLECTED(TestGameInstance, GameInstance);

public:
    using GameInstance::RegisterManager;

private:
    void RegisterManagersInternal() override;
};

/// The standard controller, except that it begins nothing by itself and leaves the player's decisions to the test.
class TestController final : public BrindleTools::StandardGameController {
    REFLECTED(TestController, StandardGameController);

public:
    enum class Question { SaveError, LoadError, SettingsLoadError, UserChange, CloudConflict };

    /// Those that wait for an answer, the oldest first. A load's true is to retry, and false to delete.
    std::deque<std::pair<Question, Engine::Action<bool>>> questions;
    /// How many games have had their first scenes begun.
    int begunGameCount = 0;

    void Begin() override {}
    void BeginAdHoc() override {}
    void HandleUserChange(Engine::Action<bool> callback) override;
    void HandleCloudConflictResolution(Engine::Action<bool> callback) override;

private:
    void InitializeFactory(Engine::Action<bool> callback) override;
    void HandleSaveErrorInternal(const BrindleTools::SaveOperationResult&, Engine::Action<bool> callback) override;
    void HandleLoadErrorInternal(const BrindleTools::LoadOperationResult&,
                                 Engine::Action<BrindleTools::LoadErrorAnswer> callback) override;
    void HandleSettingsLoadErrorInternal(const BrindleTools::LoadOperationResult&,
                                         Engine::Action<BrindleTools::LoadErrorAnswer> callback) override;
    Engine::Routine IEOnBeginGameInstance() override;
};

/// The whole framework, with its services, on an engine that is running already. Add a test's own content first.
///
///     TEST_F(GameTest, RemembersTheDay) {
///         Boot();
///         BeginGame();
///         ...
///         ASSERT_TRUE(SaveGame());
///         EndGame();
///         LoadGame();
///     }
///
/// Each of these runs frames until it is done, and throws when that does not come. The scene "Game" is the active one.
class TestGame {
public:
    /// Until the controller has initialized.
    static void Boot(GameSetup setup = {});
    /// The same without running a frame, to watch the start-up.
    static void OpenGameScene(GameSetup setup = {});

    /// Until the game is playing, and the scenes that are open have begun.
    static void BeginGame(std::string saveName = "save");
    static void LoadGame(std::string saveName = "save");
    /// For a game that was asked for in another way.
    static void AwaitGame();
    /// Answers whether it succeeded.
    [[nodiscard]] static bool SaveGame();
    static void EndGame();

    /// Until the controller has been asked that; it then gets the answer.
    static void Answer(TestController::Question question, bool answer);
    static void Await(std::string_view what, const std::function<bool()>& condition);

    static TestController& controller();
    static BrindleTools::ServiceLocator& services() { return *controller().services(); }
    static BrindleTools::IGameSessionController& session() { return *controller().gameSessionController(); }
    static BrindleTools::IGameSettings& settings() { return *controller().settings(); }
    static BrindleTools::IGameInstance& gameInstance() { return *session().currentInstance(); }
    template <class T>
    static T& manager() {
        return *gameInstance().managers()->GetManager<T>();
    }
};

/// The fixture for whatever needs services or a game instance.
class GameTest : public EngineTest, public TestGame {};

} // namespace Testing
