/*
 * Creates the default services and starts the registered ones in two phases, first Initialize and
 * then Setup. RunPhase calls a phase's begin method on every service, counts the answers in a
 * shared Tally, and has a coroutine wait until all are in. It then calls the phase's end method on
 * every service and reports whether each one succeeded; a failed first phase keeps the second from
 * starting. Services must be registered before Initialize, since a phase fixes the number of
 * answers at its start.
 */
#include "framework/runtime/ServiceLocator.h"

#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {
namespace {

/// The answers to one phase of the start.
struct Tally final : CustomWait {
    REFLECTED(Tally, CustomWait);

    explicit Tally(int expected) : expected(expected) {}

    // Ends when the answers equal the expected number: with 5 services, 4 successes and 1 failure
    // end it. A service that never answers keeps it waiting, so each must answer exactly once;
    // with no services it ends at once.
    bool keepWaiting() override { return successes + failures != expected; }

    int expected;
    int successes = 0;
    int failures = 0;
};

DESCRIBE(Tally) {}

} // namespace

struct ServiceLocator::Phase {
    void (IService::*begin)(Action<bool>);
    /// For every service once all have answered, whatever the answers were.
    void (IService::*end)();
    std::string_view failureFormat;
};

DESCRIBE(ServiceLocator) {}

ServiceLocator::ServiceLocator() : _log(Make<BTLogger<ServiceLocator>>(this, Color::white)) {}

void ServiceLocator::CreateAndRegisterDefaultServices(IServiceFactory& factory) {
    RegisterDefault(_fileSystemService = factory.CreateFileSystemService());
    RegisterDefault(_securityService = factory.CreateSecurityService());
    _saveService = factory.CreateSaveService();
    // The settings get the save service before any service has been started. This needs a game
    // instance with a controller and settings.
    Game::instance()->gameController()->settings()->SetSaveService(_saveService);
    RegisterDefault(_saveService);
    RegisterDefault(_sceneLoadingService = factory.CreateSceneLoadingService());
    RegisterDefault(_assetBundleService = factory.CreateAssetBundleService());
    RegisterDefault(_debugService = factory.CreateDebugService());
    RegisterDefault(_variableService = factory.CreateVariableService());
    RegisterDefault(_eventService = factory.CreateEventService());
    RegisterDefault(_dialogueService = factory.CreateDialogueService());
    RegisterDefault(_zoneService = factory.CreateZoneService());
    RegisterDefault(_cameraService = factory.CreateCameraService());
    RegisterDefault(_cameraRigService = factory.CreateCameraRigService());
    RegisterDefault(_localizationService = factory.CreateLocalizationService());
    RegisterDefault(_assetService = factory.CreateAssetService());
    RegisterDefault(_checkpointService = factory.CreateCheckpointService());
    RegisterDefault(_qualityService = factory.CreateQualityService());
    RegisterDefault(_brindleScriptService = factory.CreateBrindleScriptService());
    RegisterDefault(_inputService = factory.CreateInputService());
    RegisterDefault(_integrationsSupportService = factory.CreateIntegrationsSupportService());
}

void ServiceLocator::Initialize(Action<bool> onComplete) {
    RunPhase({&IService::Initialize, &IService::OnInitializedAllServices, "Could not initialize service {0}."},
             Bind(this, [this, onComplete](bool success) { OnInitialized(success, onComplete); }));
}

void ServiceLocator::RegisterDefault(const RefBase& service) {
    // A cross-cast from the underlying object, as a RefBase does not say that it holds an
    // IService.
    RegisterService(dynamic_cast<IService*>(service.handle().object()));
}

void ServiceLocator::RunPhase(const Phase& phase, Action<bool> onComplete) {
    const Shared<Tally> tally = MakeShared<Tally>(serviceCount());
    Map([&](IService& service) {
        // Looked up now, so that a late failure can be logged without touching the service.
        const Type* type = &ObjectOf(&service)->runtimeType();
        (service.*phase.begin)(Bind(this, [this, phase, tally, type](bool success) {
            if (!success)
                _log->LogFormat(LogLevel::Error, phase.failureFormat, type->fullName());
            ++(success ? tally->successes : tally->failures);
        }));
    });
    // Answers given during the Map above are already in the tally, so services may answer at once
    // or later. The phase is captured by value because the caller's is a temporary.
    AsyncHelper::StartBWCoroutine(tally, CoroutineType::Core, Bind(this, [this, phase, tally, onComplete](bool) {
                                      // Runs before onComplete, which may start the next phase.
                                      Map(phase.end);
                                      ActionHelper::FireAction(onComplete, tally->successes == tally->expected);
                                  }));
}

void ServiceLocator::OnInitialized(bool success, const Action<bool>& onComplete) {
    _log->LogFormat(LogLevel::Log, "Service initialize success: {0}", success);
    if (!success) {
        _log->LogError("Could not initialize the Service Locator");
        ActionHelper::FireAction(onComplete, false);
        return;
    }
    RunPhase({&IService::Setup, &IService::OnSetupAllServices, "Could not setup service {0}."},
             Bind(this, [this, onComplete](bool isSetUp) { OnSetUp(isSetUp, onComplete); }));
}

void ServiceLocator::OnSetUp(bool success, const Action<bool>& onComplete) {
    _log->LogFormat(LogLevel::Log, "Service setup success: {0}", success);
    if (!success)
        _log->LogError("Could not setup the Service Locator");
    ActionHelper::FireAction(onComplete, success);
}

} // namespace BrindleTools
