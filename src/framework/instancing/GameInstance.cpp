/*
 * Runs one playthrough as a state machine, from new or loaded save data through play and pause to
 * the teardown. Initialization is a chain of callbacks joined by `Step`: the managers are
 * registered, initialized and given their saved records, then the game's own hook and the startup
 * script run, and the first failing step ends the chain in `Error`. Beginning, pausing, resuming
 * and ending are each accepted only from certain states, and hold an intermediate state until
 * their work is done. Managers receive frames only while `Playing`.
 */
#include "framework/instancing/GameInstance.h"

#include "engine/core/Describe.h"
#include "engine/core/ObjectRoom.h"
#include "engine/core/Pending.h"
#include "engine/scene/Time.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/social/GameLocalUser.h"
#include "framework/state/GameData.h"
#include "framework/state/Saveable.h"

namespace BrindleTools {

using enum GameInstanceStates;

namespace {

/// Room that the objects of a loaded save leave for the world's scenes and for playing, of the engine's 2^20.
constexpr int kRoomToPlay = 1 << 16;

/// What a tree holds for a saveable manager.
struct StoredRecords {
    // False is no fault: the tree simply lacks this part, and the manager then gets no `SetData`
    // call.
    bool isStored = false;
    ISaveable::Records records;
    /// Why they cannot be handed to it; empty when they can.
    std::string fault;
};

// Tells three outcomes apart: not stored, stored but unusable, and usable. It neither logs nor
// changes anything, so `FindUnusableRecords` can use it to check a tree and `HandOutRecords` to
// deliver from one.
StoredRecords FindRecords(const GameData& tree, const ISaveable& saveable) {
    StoredRecords found;
    const std::string key = saveable.key();
    Value stored;
    found.isStored = tree.TryGetData(stored, saveable.saveableDataType(), key);
    if (!found.isStored)
        return found;
    // A stored null is not the same as a missing part: it has no list to view, and so becomes a
    // fault.
    const std::optional<ListView> list = stored.IsNull() ? std::nullopt : ListView::Of(stored.instance());
    if (!list) {
        found.fault =
            Format("The saved part \"{0}\" holds {1}, not a list of records.", key,
                   stored.IsNull() ? std::string("nothing") : Format("a value of the type {0}", *stored.type()));
        return found;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto* record = (*list)[i].As<ISaveableData>();
        if (!record) {
            found.fault = Format("Element {0} of the saved part \"{1}\" is a value of the type {2}, not a record.", i,
                                 key, (*list)[i].type());
            // One bad element voids the whole part. If element 1 of 3 is no record, element 0,
            // already collected, is dropped too, so that no manager gets half a list.
            found.records.clear();
            return found;
        }
        found.records.emplace_back(record);
    }
    return found;
}

} // namespace

DESCRIBE(GameInstance) {}
DESCRIBE_ENUM(GameInstanceStates, Uninitialized, ReadyToBegin, Playing, Paused, Ended, Error, Initializing, Beginning,
              Pausing, Resuming, Ending);

// `Game::instance()` and its services must exist before an instance is made, since the save
// service is fetched here.
GameInstance::GameInstance()
    : _log(Make<BTLogger<GameInstance>>(this, Color::cyan)),
      _managerLocator(Make<ManagerLocator>()),
      _saveService(Game::instance()->services()->GetSaveService()) {}

// The scenes are unloaded only after the zone service has answered, and the routine ends only
// after both have.
Routine GameInstance::IEUnloadWorld() {
    const Ref<ServiceLocator> services = Game::instance()->services();
    const Pending<> zonesUnloaded;
    services->GetZoneService()->UnloadAllZones(zonesUnloaded.Callback());
    co_yield zonesUnloaded;
    const Pending<> scenesUnloaded;
    services->GetSceneLoadingService()->UnloadAllScenesAsync(false, scenesUnloaded.Callback());
    co_yield scenesUnloaded;
}

// In any state but `Uninitialized` this returns without calling `completeCallback`, so an instance
// can be initialized only once.
void GameInstance::InitializeAndLoad(Shared<GameLocalUser> user, std::string saveName,
                                     GameInstanceConfiguration& configuration, Action<bool> completeCallback) {
    if (_gameInstanceState != Uninitialized)
        return;
    EnterInitializing(std::move(user), std::move(saveName), configuration);
    AsyncHelper::StartBWCoroutine(IELoadGame(std::move(completeCallback)), CoroutineType::Gameplay);
}

void GameInstance::InitializeNewGame(Shared<GameLocalUser> user, std::string saveName,
                                     GameInstanceConfiguration& configuration, Action<bool> completeCallback) {
    if (_gameInstanceState != Uninitialized) {
        _log->LogError("Tried to initialize a second game instance!");
        return;
    }
    EnterInitializing(std::move(user), std::move(saveName), configuration);
    InitializeWithData(GameData::Claim(), "Could not initialize new game with new data.", std::move(completeCallback));
}

// `Beginning` shuts out a second call while the hook is at work. Frames start only after its
// answer, since `UpdateGame` needs `Playing`.
void GameInstance::BeginGame(Action<bool> completeCallback) {
    if (_gameInstanceState != ReadyToBegin)
        return;
    _gameInstanceState = Beginning;
    BeginGameInternal(Transition(Playing, "Could not begin the game.", std::move(completeCallback)));
}

// The state is checked only on entry: if a manager pauses the game in its `Update`, the event and
// the hook still run for that frame.
void GameInstance::UpdateGame(float deltaTime) {
    if (_gameInstanceState != Playing)
        return;
    _managerLocator->Map(&IManager::Update, deltaTime);
    ActionHelper::FireAction(onUpdateGame, deltaTime);
    UpdateGameInternal(deltaTime);
}

void GameInstance::LateUpdateGame(float) {
    if (_gameInstanceState == Playing)
        _managerLocator->Map(&IManager::LateUpdate, Time::deltaTime());
}

void GameInstance::FixedUpdateGame(float fixedDeltaTime) {
    if (_gameInstanceState != Playing)
        return;
    _managerLocator->Map(&IManager::FixedUpdate, fixedDeltaTime);
    ActionHelper::FireAction(onFixedUpdateGame, fixedDeltaTime);
    FixedUpdateGameInternal(fixedDeltaTime);
}

void GameInstance::PauseGame(Action<bool> completeCallback) {
    if (_gameInstanceState != Playing)
        return;
    // Set before the managers are told, so that frames stop at once, even if the hook answers much
    // later.
    _gameInstanceState = Pausing;
    _managerLocator->Map(&IManager::OnPauseGameInstance, *this);
    PauseGameInternal(Transition(Paused, "Could not pause the game.", std::move(completeCallback)));
}

void GameInstance::ResumeGame(Action<bool> completeCallback) {
    if (_gameInstanceState != Paused)
        return;
    _gameInstanceState = Resuming;
    _managerLocator->Map(&IManager::OnResumeGameInstance, *this);
    ResumeGameInternal(Transition(Playing, "Could not resume the game.", std::move(completeCallback)));
}

// Accepted only from `Playing` or `Paused`; during a transition, or after an error, the call
// returns without an answer. The state stops counting as whole before anything is torn down.
void GameInstance::EndGame(Action<bool> completeCallback) {
    if (_gameInstanceState != Playing && _gameInstanceState != Paused)
        return;
    _gameInstanceState = Ending;
    _isStateWhole = false;
    Time::setTimeScale(0);
    OnBeginEndGameInternal();
    AsyncHelper::StopBWCoroutinesOfType(CoroutineType::Gameplay, false);
    // Started after the gameplay coroutines are stopped, and as a `Core` one, so that stopping
    // them does not take the ending with it.
    AsyncHelper::StartBWCoroutine(IEEndGame(std::move(completeCallback)), CoroutineType::Core);
}

// A user with a different local ID is logged as an error but still replaces the old one.
void GameInstance::UpdateStaleUser(Shared<GameLocalUser> user) {
    if (LocalIdOf(user.Get()) != LocalIdOf(_user.Get())) {
        Log::Error("New user was set, but the ID does not match with the old user structure! This can have unintended "
                   "consequences.");
    }
    _user = std::move(user);
}

void GameInstance::InitializeGameInternal(Action<bool> completeCallback) {
    ActionHelper::FireAction(completeCallback, true);
}

void GameInstance::Initialize(Action<bool> completeCallback) {
    BrindleScript* setupScript = _configuration->startupBrindleScript().Get();
    if (!setupScript) {
        ActionHelper::FireAction(completeCallback, true);
        return;
    }
    // The script's event arguments are not read: its completion counts as success, and the
    // initialization waits for it.
    const auto onComplete = [completeCallback](Object*, const BrindleScriptEventArgs&) {
        ActionHelper::FireAction(completeCallback, true);
    };
    BrindleScriptService::current()->Begin(setupScript, {}, {}, nullptr, {.onComplete = onComplete});
}

void GameInstance::BeginGameInternal(Action<bool> completeCallback) {
    ActionHelper::FireAction(completeCallback, true);
}

void GameInstance::PauseGameInternal(Action<bool> completeCallback) {
    ActionHelper::FireAction(completeCallback, true);
}

void GameInstance::ResumeGameInternal(Action<bool> completeCallback) {
    ActionHelper::FireAction(completeCallback, true);
}

void GameInstance::LogError(std::string_view text) {
    Log::Error(Format("{0} {1}", debugHeader, text));
}

void GameInstance::EnterInitializing(Shared<GameLocalUser> user, std::string saveName,
                                     GameInstanceConfiguration& configuration) {
    _log->Log("Initializing...");
    // Leaving `Uninitialized` before any asynchronous work begins is what turns away a second
    // initialization meanwhile.
    _gameInstanceState = Initializing;
    _saveFileName = std::move(saveName);
    _user = std::move(user);
    _configuration = configuration;
}

// Makes the callback that closes a transition. The state changes before `completeCallback` fires,
// so that the caller can already act on it, for instance call `BeginGame` once `ReadyToBegin` is
// reached. `error` is kept as a view, so its text must outlive the answer, as a string literal
// does.
Action<bool> GameInstance::Transition(GameInstanceStates next, std::string_view error, Action<bool> completeCallback) {
    return Bind(this, [this, next, error, completeCallback](bool success) {
        _gameInstanceState = success ? next : Error;
        // Both flags are only ever raised here, so a later pause or error does not clear them.
        _isInitialized |= _gameInstanceState == ReadyToBegin;
        _hasBeenStarted |= _gameInstanceState == Playing;
        if (!success)
            LogError(error);
        ActionHelper::FireAction(completeCallback, success);
    });
}

// Joins two links of the initialization: success calls `next`, and failure skips the rest and goes
// to `FinishInitialization`. `name` and `error` are kept as views and must outlive the answer.
Action<bool> GameInstance::Step(std::string_view name, std::string_view error, void (GameInstance::*next)()) {
    return Bind(this, [this, name, error, next](bool success) {
        _log->LogFormat(LogLevel::Log, "{0} Success: {1}", name, success);
        if (success) {
            (this->*next)();
        } else {
            LogError(error);
            FinishInitialization(false);
        }
    });
}

void GameInstance::InitializeWithData(Shared<GameData> data, std::string_view error, Action<bool> completeCallback) {
    // Stored first, because every way out, early or late, ends in `FinishInitialization`, which
    // calls it.
    _onInitialized = Transition(ReadyToBegin, error, std::move(completeCallback));
    _saveData = std::move(data);
    ActionHelper::FireAction(onLoadSaveData, _saveData);
    // The checkpoint comes first, and if loading it fails the managers are not registered here.
    const bool isPrepared =
        Guarded(this, [this] { Game::instance()->services()->GetCheckpointService()->LoadCheckpointData(*this); }) &&
        RegisterManagers();
    if (!isPrepared) {
        FinishInitialization(false);
        return;
    }
    AsyncHelper::StartBWCoroutine(IEInitializeManagers(Step("InitializeManagers", "Could not initialize the managers.",
                                                            &GameInstance::OnManagersInitialized)),
                                  CoroutineType::Gameplay);
}

// Starts all the managers before waiting for any, so their asynchronous work can overlap. One
// failure does not cut the wait short: the others are still awaited, and the combined answer is
// given once.
Routine GameInstance::IEInitializeManagers(Action<bool> completeCallback) {
    std::vector<Pending<bool>> answers;
    _managerLocator->Map([&](IManager& manager) {
        const Type* type = &ObjectOf(&manager)->runtimeType();
        // The callback holds its own copy of the pending answer, so the vector may grow while
        // earlier managers are still at work. Only a manager's first answer counts.
        const Action<bool> onComplete = Bind(this, [this, type, answer = answers.emplace_back()](bool success) {
            if (answer.isDone())
                return;
            _log->LogFormat(LogLevel::Log, "Manager: {0} Success: {1}", *type, success);
            if (!success)
                LogError(Format("Could not initialize manager \"{0}\"", type->name()));
            answer.Complete(success);
        });
        // A manager whose guarded call fails may never answer, and the wait below would then not
        // end. If it had answered before failing, this second answer is ignored.
        if (!Guarded(this, [&] { manager.Initialize(onComplete); }))
            onComplete(false);
    });

    bool success = true;
    for (const Pending<bool>& answer : answers) {
        co_yield answer;
        success &= *answer;
    }
    completeCallback(success);
}

// Three separate passes: every manager is set up before any sees the save data, and all have seen
// it before the first gets its records. Only then does the state count as whole.
void GameInstance::OnManagersInitialized() {
    _managerLocator->Map(&IManager::Setup);
    _managerLocator->Map(&IManager::OnLoadSaveData, *this);
    _managerLocator->Map([this](IManager& manager) { HandOutRecords(manager); });
    _isStateWhole = true;
    InitializeGameInternal(
        Step("InitializeGameInternal", "Could not initiaize the game internally.", &GameInstance::OnGameInitialized));
}

// Runs the registration once and remembers its result, since both the check of a save and the
// initialization ask for it. An empty optional means not tried yet; a remembered false is not
// retried until `DropManagers` resets it.
bool GameInstance::RegisterManagers() {
    if (!_areManagersRegistered)
        _areManagersRegistered = Guarded(this, [this] { RegisterManagersInternal(); });
    return *_areManagersRegistered;
}

void GameInstance::DropManagers() {
    _managerLocator->UnregisterAllManagers();
    _managers.clear();
    _areManagersRegistered.reset();
}

// Checks a tree before it is used, and returns the first fault found, or nothing if the tree can
// be used. It needs the managers registered, as they know their keys and how many objects their
// records would make.
std::optional<std::string> GameInstance::FindUnusableRecords(const GameData& tree) {
    // Without managers the initialization fails anyway.
    if (!RegisterManagers())
        return std::nullopt;
    std::optional<std::string> fault;
    std::size_t objectsToMake = 0;
    _managerLocator->Map([&](IManager& manager) {
        const auto* saveable = dynamic_cast<const ISaveable*>(&manager);
        if (!saveable || fault)
            return;
        const StoredRecords found = FindRecords(tree, *saveable);
        if (!found.fault.empty())
            fault = found.fault;
        else
            objectsToMake += saveable->CountObjectsToMake(found.records);
    });
    // The subtraction can go below zero, which as a `std::size_t` would be a huge room, hence the
    // clamp. With room for 100000 objects, 34464 are left for the save; with 50000, none are.
    const std::size_t room = static_cast<std::size_t>(std::max(0, ObjectRoom() - kRoomToPlay));
    if (!fault && objectsToMake > room)
        fault = Format("The save would make {0} objects, and there is room for {1}.", objectsToMake, room);
    // The player is asked now, and the managers would have nothing to tear down at an end meanwhile.
    if (fault)
        DropManagers();
    return fault;
}

// An unusable part is logged and its manager gets no records, but the initialization goes on.
void GameInstance::HandOutRecords(IManager& manager) const {
    auto* saveable = dynamic_cast<ISaveable*>(&manager);
    if (!saveable)
        return;
    const StoredRecords found = FindRecords(*_saveData, *saveable);
    if (!found.fault.empty())
        LogError(found.fault);
    else if (found.isStored)
        saveable->SetData(found.records);
}

void GameInstance::OnGameInitialized() {
    Initialize(Step("Initialize", "Could not initialize the configuration.", &GameInstance::OnInitialized));
}

void GameInstance::OnInitialized() {
    FinishInitialization(true);
}

// The callback is moved out of the member before it runs, so nothing it captured stays behind in
// the instance.
void GameInstance::FinishInitialization(bool success) {
    _log->LogFormat(LogLevel::Log, "InitializeWithData Success: {0}", success);
    std::exchange(_onInitialized, {})(success);
}

// The teardown begins a frame after `EndGame`. Each manager is torn down while all are still
// registered, and the world is unloaded only after that. The time scale, set to 0 by `EndGame`,
// returns to 1 before the caller is told.
Routine GameInstance::IEEndGame(Action<bool> completeCallback) {
    co_yield NextFrame{};
    _managerLocator->Map(&IManager::Teardown);
    _managerLocator->UnregisterAllManagers();
    co_yield IEUnloadWorld();

    _gameInstanceState = Ended;
    Time::setTimeScale(1);
    ActionHelper::FireAction(completeCallback, true);
    OnFinishEndGameInternal();
}

} // namespace BrindleTools
