#pragma once

#include "framework/instancing/GameInstance.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/instancing/GameSessionController.h"
#include "game/Prelude.h"

namespace BrindleTools {
class Zone;
}

namespace Tarn {

class TarnGameInstanceConfiguration final : public GameInstanceConfiguration {
    REFLECTED(TarnGameInstanceConfiguration, GameInstanceConfiguration);

public:
    /// Every checkpoint of the game.
    std::vector<Ref<Checkpoint>> checkpoints;

    Shared<IGameInstance> CreateGameInstance() override;
};

/// One running game, with its managers and the pause of its simulation.
class TarnGameInstance final : public GameInstance {
    REFLECTED(TarnGameInstance, GameInstance);

public:
    /// Empty between games.
    static Ref<TarnGameInstance> current();

    bool isPlayingOrPaused() const {
        return gameInstanceState() == GameInstanceStates::Playing || gameInstanceState() == GameInstanceStates::Paused;
    }

    /// These four call the hook of every `TarnManager`, in the order of registration.
    void OnZoneLoaded(Ref<Zone> zone);
    void OnZoneUnloaded(Ref<Zone> zone);
    void SetupManagersForCheckpoint();
    void TeardownManagersForCheckpoint();
    /// For scenes that the zone service has not loaded: `OnZoneUnloaded` for the zone of their checkpoint.
    void UnloadSceneCheckpointZone();

    /// Freezes creatures, items, pollution, chatter and physics while time goes on. Requests are counted, and a resume
    /// that nobody has asked for is ignored.
    void PauseSimulation(bool doPause);
    int pauseSimulationRequestCount() const { return _pauseSimulationRequestCount; }
    bool isSimPaused() const { return _pauseSimulationRequestCount > 0; }

private:
    void RegisterManagersInternal() override;
    void InitializeGameInternal(Action<bool> completeCallback) override;
    Routine IEInitializeGame(Action<bool> completeCallback);
    void BeginGameInternal(Action<bool> completeCallback) override;
    void OnBeginEndGameInternal() override;
    void OnFinishEndGameInternal() override;
    void ForwardZoneLoaded(Zone& zone);
    void ForwardZoneUnloaded(Zone& zone);
    void ApplySimulationPause();

    int _pauseSimulationRequestCount = 0;
};

/// Stops time while the game is paused, and lets the sound go on.
class TarnGameSessionController final : public GameSessionController {
    REFLECTED(TarnGameSessionController, GameSessionController);

private:
    void OnPauseInternal(Action<bool> callback) override;
    void OnResumeInternal(Action<bool> callback) override;
};

} // namespace Tarn
