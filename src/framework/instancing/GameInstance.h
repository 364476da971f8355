#pragma once

#include "engine/core/JsonTape.h"
#include "engine/core/Pending.h"
#include "engine/core/Routine.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/runtime/BTLogger.h"
#include "framework/runtime/ManagerLocator.h"

#include <mutex>
#include <optional>

namespace BrindleTools {

class ISaveService;

/// The framework's game instance. A game derives its own, which registers its managers and overrides the
/// `...Internal` hooks; by default they succeed at once or do nothing.
class GameInstance : public Object, public IGameInstance {
    REFLECTED(GameInstance, Object, IGameInstance);

public:
    static constexpr std::string_view debugHeader = "[GameInstance]";

    /// While it is playing, after the managers' fixed update.
    Event<float> onFixedUpdateGame;

    GameInstance();

    /// Unloads every zone, and then every scene that is not kept loaded.
    static Routine IEUnloadWorld();

    void InitializeAndLoad(Shared<GameLocalUser> user, std::string saveName, GameInstanceConfiguration& configuration,
                           Action<bool> completeCallback) final;
    void InitializeNewGame(Shared<GameLocalUser> user, std::string saveName, GameInstanceConfiguration& configuration,
                           Action<bool> completeCallback) final;
    void BeginGame(Action<bool> completeCallback) final;
    void UpdateGame(float deltaTime) final;
    void LateUpdateGame(float deltaTime) final;
    void FixedUpdateGame(float fixedDeltaTime) final;
    void PauseGame(Action<bool> completeCallback) final;
    void ResumeGame(Action<bool> completeCallback) final;
    using IGameInstance::SaveGame;
    void SaveGame(std::string saveName, Action<bool> callback, bool asyncSave) final;
    void EndGame(Action<bool> completeCallback) final;
    void UpdateStaleUser(Shared<GameLocalUser> user) final;

    GameInstanceStates gameInstanceState() const final { return _gameInstanceState; }
    Ref<ManagerLocator> managers() const final { return _managerLocator; }
    const Shared<GameData>& saveData() const final { return _saveData; }
    void setSaveData(Shared<GameData> saveData) final { _saveData = std::move(saveData); }
    const Shared<GameLocalUser>& user() const final { return _user; }
    const std::string& saveFileName() const final { return _saveFileName; }
    Ref<GameInstanceConfiguration> configuration() const final { return _configuration; }
    bool isSaving() const final { return static_cast<bool>(_runningSave); }
    bool isHandlingSaveError() const final { return _isHandlingSaveError; }
    bool isInitialized() const final { return _isInitialized; }
    bool hasBeenStarted() const final { return _hasBeenStarted; }

protected:
    /// Makes a manager that lives as long as the instance. Their order is that of every call to them.
    template <class T, class... Args>
    T& RegisterManager(Args&&... args) {
        Own<T> manager = Make<T>(std::forward<Args>(args)...);
        T& registered = *manager;
        _managerLocator->RegisterManager(registered);
        _managers.emplace_back(std::move(manager));
        return registered;
    }

    virtual void RegisterManagersInternal() {}
    /// Once the managers have their saved records.
    virtual void InitializeGameInternal(Action<bool> completeCallback);
    /// The last step of the initialization. This one runs the configuration's setup script.
    virtual void Initialize(Action<bool> completeCallback);
    virtual void BeginGameInternal(Action<bool> completeCallback);
    virtual void UpdateGameInternal(float /*deltaTime*/) {}
    virtual void FixedUpdateGameInternal(float /*fixedDeltaTime*/) {}
    virtual void PauseGameInternal(Action<bool> completeCallback);
    virtual void ResumeGameInternal(Action<bool> completeCallback);
    virtual void OnBeginEndGameInternal() {}
    /// After the session has let go of the instance.
    virtual void OnFinishEndGameInternal() {}
    /// Around the storing of an asynchronous save, whose data is collected already.
    virtual Routine IEOnBeforeSaveGame() { co_return; }
    virtual Routine IEOnAfterSaveGame() { co_return; }

    Own<BTLogger<GameInstance>> _log;

private:
    class SaveJob;

    static void LogError(std::string_view text);

    void EnterInitializing(Shared<GameLocalUser> user, std::string saveName, GameInstanceConfiguration& configuration);
    /// The answer to a step: it enters `next`, or `Error` with that line in the log, and is passed on.
    Action<bool> Transition(GameInstanceStates next, std::string_view error, Action<bool> completeCallback);
    /// The answer to a step of the initialization: it goes on with `next`, or enters `Error` and fails the whole.
    Action<bool> Step(std::string_view name, std::string_view error, void (GameInstance::*next)());
    void InitializeWithData(Shared<GameData> data, std::string_view error, Action<bool> completeCallback);
    /// Once; a second call answers as the first. False, with the reason logged, when that has thrown.
    bool RegisterManagers();
    /// Lets go of managers that have never been initialized.
    void DropManagers();
    /// Why a loaded tree cannot be handed to the managers: a part that is there but is no list of records, or more
    /// than the engine could hold. Nothing when it can.
    std::optional<std::string> FindUnusableRecords(const GameData& tree);
    Routine IEInitializeManagers(Action<bool> completeCallback);
    void OnManagersInitialized();
    void HandOutRecords(IManager& manager) const;
    void OnGameInitialized();
    void OnInitialized();
    void FinishInitialization(bool success);
    Routine IEEndGame(Action<bool> completeCallback);

    Routine IELoadGame(Action<bool> completeCallback);
    /// Why no save can be made now; empty when one can.
    std::string_view SaveRefusal() const;
    /// The text of the tree, with everybody's state in it, kept to be written on a worker. None, with the reason
    /// logged, when any part is missing.
    std::optional<JsonTape> CollectSaveText();
    /// Answers the save that it has stopped, if any. Those who wait for the same name now wait for `replacement`.
    Shared<SaveJob> StopRunningSave(SaveJob& replacement);
    void SaveGameSync(const Shared<SaveJob>& job, const JsonTape& text);
    void SaveGameAsync(const Shared<SaveJob>& job, JsonTape text);
    Routine IESaveGame(Shared<SaveJob> job, JsonTape text);
    void CopySaveData(const std::string& saveName, JsonTape text, Action<Shared<GameData>> callback);
    Routine IEStoreWithRetries(Shared<SaveJob> job, Shared<GameData> copy);
    void FinishSave(SaveJob& job, bool success);

    GameInstanceStates _gameInstanceState = GameInstanceStates::Uninitialized;
    Own<ManagerLocator> _managerLocator;
    std::vector<Own<IManager>> _managers;
    /// Whether registering them has worked, once it has been tried.
    std::optional<bool> _areManagersRegistered;
    Ref<GameInstanceConfiguration> _configuration;
    Ref<ISaveService> _saveService;
    Shared<GameData> _saveData;
    Shared<GameLocalUser> _user;
    std::string _saveFileName;
    Action<bool> _onInitialized;
    bool _isInitialized = false;
    bool _hasBeenStarted = false;
    /// From when the managers have their records until the game starts to end.
    bool _isStateWhole = false;

    /// Held while the tree is copied. A save that replaces another takes it again.
    std::recursive_timed_mutex _savingLock;
    int _copySaveDataThreadId = 0;
    Shared<SaveJob> _runningSave;
    bool _isHandlingSaveError = false;
};

} // namespace BrindleTools
