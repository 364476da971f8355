#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "framework/instancing/GameController.h"

namespace BrindleTools {

class Checkpoint;

/// A controller that is ready to use: it shows the main menu, begins games, and begins their first scenes. Of the three
/// requests for a game, one that comes while another is starting is dropped.
class StandardGameController : public GameController {
    REFLECTED(StandardGameController, GameController);

public:
    void Begin() override;
    void BeginAdHoc() override;
    void BeginNewGameInstance(std::string profile) override;
    void LoadGameInstance(std::string profile) override;
    void BeginScenario(Scenario& scenario, bool retainCurrentSaveData) override;

protected:
    void InitializeFactory(Action<bool> completeCallback) override;

    /// Ends once the session controller has been asked for the game. A scenario, if there is one, decides the rest.
    virtual Routine IEBeginInstanceSequence(std::string profile, bool newGame, Ref<Scenario> scenario,
                                            bool retainCurrentSaveData);
    /// Gets the first scenes ready and begins them.
    virtual Routine IEOnBeginGameInstance();
    /// Each adds to `_scenesToBegin`: the checkpoint's zone, or whatever is open.
    virtual Routine IEStandardSetup(Ref<Checkpoint> checkpoint);
    virtual Routine IEAdhocSetup();
    virtual void SpawnAdhocPlayer() {}

    /// Waits until no scene is loading, and starts `_scenesToBegin` with the game instance's own scene.
    Routine IEResetScenesToBegin();
    Routine IEBeginScenes();

    bool _isStartingGameInstance = false;
    /// Whether play started in the open scenes, so that there is no main menu to unload.
    bool _isAdhoc = false;
    std::vector<Scene> _scenesToBegin;

private:
    void StartOnce(Routine sequence);
    Routine IEGoToMainMenu();
    Routine IELoadMainMenuScene();
    Routine IEUnloadMainMenuScene();
    void OnBeginGameInstance(Object* sender, const GameSessionControllerEventArgs& args);
};

} // namespace BrindleTools
