/*
 * Keeps the managers of a running game in step with its zones, its checkpoints and its pauses. One
 * list of types decides which managers there are, and both the check of the configuration and the
 * registration walk it. From initialization to the end of the game, the zone service's events are
 * passed on to those managers that are `TarnManager`s. Pauses of the simulation are counted, and
 * managers and physics hear only of the first request and of the release of the last. The session
 * controller's pause is separate and works on the time scale.
 */
#include "game/flow/TarnGameInstance.h"

#include "audio/mix/AmbienceManager.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "engine/physics/Physics.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/ProgressManager.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/creatures/QuimbleSwarmManager.h"
#include "game/flow/AutoSaveManager.h"
#include "game/flow/CheckpointUtility.h"
#include "game/flow/SaveMigrationManager.h"
#include "game/flow/audio/TarnAudioManager.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/story/choices/PlayerChoicesManagerConfig.h"
#include "game/ui/UIManager.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/world/cinematics/CinematicsManager.h"
#include "game/world/cinematics/ConsolePipManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/input/CameraConfig.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/structures/PollutionManager.h"
#include "game/world/tutorials/TutorialManager.h"
#include "game/world/utility/DooberManager.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"
#include "game/world/utility/TarnChoiceManager.h"
#include "uitools/util/ColorCard.h"

namespace Tarn {
namespace {

// Looks the configuration up by its type, at the moment the manager is registered.
template <class T>
Ref<T> Config() {
    return ManagerConfigRegistry::instance()->GetManagerConfiguration<T>();
}

// Managers that are not `TarnManager`s are passed over. `Args` is deduced from the hook and from
// the arguments alike, so the types must match exactly: a `Zone&` would not compile for a hook
// that takes a `Ref<Zone>`.
template <class... Args>
void ForEachTarnManager(const ManagerLocator& managers, void (TarnManager::*hook)(Args...), Args... args) {
    managers.Map([&](IManager& manager) {
        if (auto* tarnManager = dynamic_cast<TarnManager*>(&manager))
            (tarnManager->*hook)(args...);
    });
}

/// The game's managers, in the order in which they are registered and so walked.
template <class... Managers>
struct ManagerList {
    // The fold runs from left to right, which makes the order of the list binding. The visitor
    // gets only a type tag, so no manager is constructed by the walk.
    static void ForEach(const auto& visit) { (visit(std::type_identity<Managers>{}), ...); }
};

using TarnManagers = ManagerList<SaveMigrationManager, AutoSaveManager, InputManager, InventoryManager, WorldManager,
                                 QuimbleManager, QuimbleSwarmManager, PassiveDialogueManager, TutorialManager,
                                 CinematicsManager, PerformanceStatsManager, UIManager, TarnChoiceManager,
                                 PipFrameManager, ConsolePipManager, DooberManager, CharacterInstanceManager,
                                 TarnAudioManager, PollutionManager, PlayerChoiceManager, PoolManager, ProgressManager>;

// A manager opts in by declaring a nested type `Configuration`; that alone adds it to the check
// below and to the choice of constructor in `RegisterManagersInternal`.
template <class Manager>
concept TakesConfiguration = requires { typename Manager::Configuration; };

/// What the managers take from the configuration. The game cannot run without any of them.
const std::vector<const Type*>& NeededManagerConfigurations() {
    // Built on the first call and kept. The type is fixed at compile time for each manager, and
    // one without a `Configuration` adds nothing.
    static const std::vector<const Type*> types = [] {
        std::vector<const Type*> found;
        TarnManagers::ForEach([&found]<class Manager>(std::type_identity<Manager>) {
            if constexpr (TakesConfiguration<Manager>)
                found.push_back(&TypeOf<typename Manager::Configuration>());
        });
        return found;
    }();
    return types;
}

// Driven by the list, so a manager that is added there with a `Configuration` becomes required
// without a change here.
void RequireManagerConfigurations(const TarnGameInstanceConfiguration& configuration, FieldReader& reader) {
    reader.Within("_managerConfigurations", [&] {
        for (const Type* type : NeededManagerConfigurations()) {
            if (!configuration.GetManagerConfiguration(*type))
                reader.Fail(Format("there is no {0}, which the game cannot run without", type->name()));
        }
    });
}

} // namespace

DESCRIBE(TarnGameInstanceConfiguration) {
    type.PublicField("checkpoints", &TarnGameInstanceConfiguration::checkpoints);
    // The fields are read in the ordinary way, and the handler is there for the check, which only
    // a strict reader makes. That check runs later and holds the configuration and the reader by
    // reference, so both must still exist then.
    type.Attribute(ShortForm(+[](TarnGameInstanceConfiguration& configuration, const Json& json, FieldReader& reader) {
        reader.ReadFields(json, Instance::Of(configuration));
        // Once the references are set, and each has had its own say.
        if (reader.isStrict())
            reader.Later([&configuration, &reader] { RequireManagerConfigurations(configuration, reader); });
    }));
}

Shared<IGameInstance> TarnGameInstanceConfiguration::CreateGameInstance() {
    return MakeShared<TarnGameInstance>();
}

DESCRIBE(TarnGameInstance) {}

// Can be polled at any moment, also while a game is ending: `Game::instance()` is touched only
// after its existence is confirmed.
Ref<TarnGameInstance> TarnGameInstance::current() {
    return Game::doesInstanceExist() ? Game::instance()->gameInstance().As<TarnGameInstance>() : nullptr;
}

void TarnGameInstance::OnZoneLoaded(Ref<Zone> zone) {
    ForEachTarnManager(*managers(), &TarnManager::OnZoneLoaded, zone);
}

void TarnGameInstance::OnZoneUnloaded(Ref<Zone> zone) {
    ForEachTarnManager(*managers(), &TarnManager::OnZoneUnloaded, zone);
}

// Only tells the managers; the scenes themselves stay loaded, and unloading them is the caller's
// task. Without a current checkpoint nothing happens.
void TarnGameInstance::UnloadSceneCheckpointZone() {
    if (const Ref<Checkpoint> checkpoint = CheckpointUtility::FindCurrentCheckpoint())
        OnZoneUnloaded(checkpoint->zone());
}

void TarnGameInstance::SetupManagersForCheckpoint() {
    ForEachTarnManager(*managers(), &TarnManager::SetupForCheckpoint);
}

// Walks in the same order as the setup, not in reverse, so a manager may find that those before it
// have already been torn down.
void TarnGameInstance::TeardownManagersForCheckpoint() {
    ForEachTarnManager(*managers(), &TarnManager::TeardownForCheckpoint);
}

// Two pauses and two resumes take the count through 1, 2, 1 and 0, and `ApplySimulationPause` runs
// at the first and the last step only. A resume at 0 leaves the count alone, so it cannot cancel a
// later pause.
void TarnGameInstance::PauseSimulation(bool doPause) {
    const bool wasPaused = isSimPaused();
    if (doPause)
        ++_pauseSimulationRequestCount;
    else if (wasPaused)
        --_pauseSimulationRequestCount;
    if (isSimPaused() != wasPaused)
        ApplySimulationPause();
}

void TarnGameInstance::RegisterManagersInternal() {
    // The branches are chosen at compile time, because a call to a constructor that a manager
    // lacks would not compile even if it never ran.
    TarnManagers::ForEach([this]<class Manager>(std::type_identity<Manager>) {
        if constexpr (std::is_same_v<Manager, TarnChoiceManager>) {
            RegisterManager<Manager>(ServiceLocator::GetService<IDialogueService>());
        } else if constexpr (TakesConfiguration<Manager>) {
            // The others find theirs as they are set up.
            if constexpr (std::is_constructible_v<Manager, Ref<typename Manager::Configuration>>)
                RegisterManager<Manager>(Config<typename Manager::Configuration>());
            else
                RegisterManager<Manager>();
        } else {
            RegisterManager<Manager>();
        }
    });
}

void TarnGameInstance::InitializeGameInternal(Action<bool> completeCallback) {
    AsyncHelper::StartBWCoroutine(IEInitializeGame(std::move(completeCallback)), CoroutineType::Core);
}

Routine TarnGameInstance::IEInitializeGame(Action<bool> completeCallback) {
    // A fade of no length: the screen is black before anything of the game is loaded.
    co_yield BT::Packages::UITools::Util::ColorCard::FadeToBlack(0);
    IZoneService& zones = *ServiceLocator::GetService<IZoneService>();
    // Subscribed before success is reported, so that zones loaded from then on reach the managers.
    // `OnFinishEndGameInternal` has to remove exactly these two pairs.
    zones.onZoneLoaded.Add(this, &TarnGameInstance::ForwardZoneLoaded);
    zones.onZoneUnloaded.Add(this, &TarnGameInstance::ForwardZoneUnloaded);
    ActionHelper::FireAction(completeCallback, true);
}

void TarnGameInstance::BeginGameInternal(Action<bool> completeCallback) {
    // A game that ended with its simulation paused has left physics in `Script` mode, since the
    // end resets only the count. This sets it going again.
    Physics::setSimulationMode(SimulationMode::FixedUpdate);
    ActionHelper::FireAction(completeCallback, true);
}

void TarnGameInstance::OnBeginEndGameInternal() {
    // A zone that the service never loaded gets no unload event from it, so the managers are told
    // here, while they still exist.
    if (ServiceLocator::GetService<IZoneService>()->loadedZoneCount() == 0)
        UnloadSceneCheckpointZone();
}

void TarnGameInstance::OnFinishEndGameInternal() {
    if (Murmel::AmbienceManager* ambience = Murmel::AmbienceManager::instance())
        ambience->Stop();
    // Set directly, without `ApplySimulationPause`: the managers of the ending game are not told
    // to resume.
    _pauseSimulationRequestCount = 0;
    IZoneService& zones = *ServiceLocator::GetService<IZoneService>();
    zones.onZoneLoaded.Remove(this, &TarnGameInstance::ForwardZoneLoaded);
    zones.onZoneUnloaded.Remove(this, &TarnGameInstance::ForwardZoneUnloaded);
}

// The service's event hands out a `Zone&`, while the hooks take a `Ref<Zone>`; the call to
// `OnZoneLoaded` converts it.
void TarnGameInstance::ForwardZoneLoaded(Zone& zone) {
    OnZoneLoaded(zone);
}

void TarnGameInstance::ForwardZoneUnloaded(Zone& zone) {
    OnZoneUnloaded(zone);
}

// Brings everything to the state that the count now gives. Each manager is used without a test, so
// all four must be registered.
void TarnGameInstance::ApplySimulationPause() {
    const bool isPaused = isSimPaused();

    managers()->GetManager<PassiveDialogueManager>()->ToggleEnabled(!isPaused);

    managers()->GetManager<QuimbleManager>()->PauseQuimbles(isPaused);

    managers()->GetManager<WorldManager>()->PauseWorldItems(isPaused);

    managers()->GetManager<PollutionManager>()->SetPaused(isPaused);

    // Physics leaves the fixed update while the time scale stays as it is, so animations and
    // timers can go on.
    Physics::setSimulationMode(isPaused ? SimulationMode::Script : SimulationMode::FixedUpdate);
}

DESCRIBE(TarnGameSessionController) {}

void TarnGameSessionController::OnPauseInternal(Action<bool> callback) {
    Time::setTimeScale(0);
    ActionHelper::FireAction(callback, true);
}

void TarnGameSessionController::OnResumeInternal(Action<bool> callback) {
    // Sets 1 and not the scale from before the pause: a game that ran at 0.5 resumes at 1.
    Time::setTimeScale(1);
    ActionHelper::FireAction(callback, true);
}

} // namespace Tarn
