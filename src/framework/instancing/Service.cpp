/*
 * Holds the steps of the service base that do more than forward to a hook: the logger's setup and
 * registration, and the default hooks that report success.
 */
#include "framework/instancing/Service.h"

#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(Service) {}

Service::Service() : _log(Make<ServiceLogger>(this, Service::logColor())) {
    _log->SetLevelWarning();
}

// Pure virtual in the class, yet it needs a body, because the destructor of each subclass calls
// it.
Service::~Service() = default;

void Service::Initialize(Action<bool> onComplete) {
    // The subclass's color can only be read now: during the base constructor, a virtual call would
    // not reach the override.
    _log->setColor(logColor());
    InitializeInternal(std::move(onComplete));
}

void Service::OnSetupAllServices() {
    _log->RegisterForDebug();
    OnSetupAllServicesInternal();
}

void Service::Teardown() {
    // The hook runs first, while the logger is still registered.
    TeardownInternal();
    _log->UnregisterForDebug();
}

void Service::InitializeInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

void Service::SetupInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

} // namespace BrindleTools
