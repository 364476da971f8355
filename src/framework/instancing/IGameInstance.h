#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/social/SocialTypes.h"

#include <string>

namespace BrindleTools {

class GameData;
class GameInstanceConfiguration;
class ManagerLocator;

enum class GameInstanceStates {
    Uninitialized,
    ReadyToBegin,
    Playing,
    Paused,
    Ended,
    /// Nothing leaves this state.
    Error,
    Initializing,
    Beginning,
    Pausing,
    Resuming,
    Ending,
};

/// One running game, from its creation or loading to its end. It is held in a `Shared`, and the session controller
/// drives it. A request that does not fit the state is ignored and never answered; a save is always answered.
class IGameInstance {
public:
    virtual ~IGameInstance() = default;

    /// While it is playing, after the managers' update.
    Event<float> onUpdateGame;
    /// Once, before anything else uses the tree.
    Event<const Shared<GameData>&> onLoadSaveData;

    virtual void InitializeAndLoad(Shared<GameLocalUser> user, std::string saveName,
                                   GameInstanceConfiguration& configuration, Action<bool> completeCallback) = 0;
    virtual void InitializeNewGame(Shared<GameLocalUser> user, std::string saveName,
                                   GameInstanceConfiguration& configuration, Action<bool> completeCallback) = 0;
    virtual void BeginGame(Action<bool> completeCallback) = 0;
    virtual void UpdateGame(float deltaTime) = 0;
    virtual void LateUpdateGame(float deltaTime) = 0;
    virtual void FixedUpdateGame(float fixedDeltaTime) = 0;
    virtual void PauseGame(Action<bool> completeCallback) = 0;
    virtual void ResumeGame(Action<bool> completeCallback) = 0;

    /// Collects the state at once and stores it. It takes the place of a save that is under way, whose caller then gets
    /// this one's answer. Without `asyncSave` no frame passes, unless the save service is busy, and a failure is not
    /// offered for a retry.
    virtual void SaveGame(std::string saveName, Action<bool> callback, bool asyncSave) = 0;
    /// Both save under `saveFileName`.
    void SaveGame(Action<bool> completeCallback, bool asyncSave) {
        SaveGame(saveFileName(), std::move(completeCallback), asyncSave);
    }
    void SaveGameCompletion(Action<bool> completeCallback) { SaveGame(std::move(completeCallback), true); }

    virtual void EndGame(Action<bool> completeCallback) = 0;
    /// Replaces the user with a newer object for the same person.
    virtual void UpdateStaleUser(Shared<GameLocalUser> user) = 0;

    virtual GameInstanceStates gameInstanceState() const = 0;
    virtual Ref<ManagerLocator> managers() const = 0;
    /// The live tree. Empty until it is loaded.
    virtual const Shared<GameData>& saveData() const = 0;
    virtual void setSaveData(Shared<GameData> saveData) = 0;
    virtual const Shared<GameLocalUser>& user() const = 0;
    virtual const std::string& saveFileName() const = 0;
    virtual Ref<GameInstanceConfiguration> configuration() const = 0;
    /// While an asynchronous save is under way.
    virtual bool isSaving() const = 0;
    /// While a failed save waits for the player's decision.
    virtual bool isHandlingSaveError() const = 0;
    /// These two stay true once `ReadyToBegin`, and `Playing`, have been reached.
    virtual bool isInitialized() const = 0;
    virtual bool hasBeenStarted() const = 0;
};

} // namespace BrindleTools
