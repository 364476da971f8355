/*
 * Starts and stops a manager around the hooks of its subclass, and keeps its logger registered for
 * debugging in between.
 */
#include "framework/instancing/Manager.h"

#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(Manager) {}

Manager::Manager() : _log(Make<ManagerLogger>(this, Manager::logColor())) {
    _log->SetLevelWarning();
}

Manager::~Manager() = default;

void Manager::Initialize(Action<bool> onComplete) {
    // The constructor could not ask the subclass.
    _log->setColor(logColor());
    // The hook may answer before it returns, so `onComplete` can run before the logger is
    // registered.
    InitializeInternal(std::move(onComplete));
    _log->RegisterForDebug();
}

void Manager::Teardown() {
    TeardownInternal();
    _log->UnregisterForDebug();
}

void Manager::InitializeInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

} // namespace BrindleTools
