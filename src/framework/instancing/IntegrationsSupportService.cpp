/*
 * Initializes the integrations listed in the project's preferences at start-up, and tears the same
 * ones down at the end.
 */
#include "framework/instancing/IntegrationsSupportService.h"

#include "framework/core/IntegrationConfiguration.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(IntegrationsSupportService) {}

void IntegrationsSupportService::InitializeInternal(Action<bool> onComplete) {
    _integrations = Game::instance()->projectPreferences()->integrationConfigurations();
    // Drops empty entries, so that both loops can call through each reference untested.
    std::erase_if(_integrations, std::logical_not());
    for (const Ref<IntegrationConfiguration>& integration : _integrations)
        integration->Initialize();
    ActionHelper::FireAction(onComplete, true);
}

void IntegrationsSupportService::TeardownInternal() {
    // The list is emptied before the first teardown, so a repeated call finds nothing left.
    for (const Ref<IntegrationConfiguration>& integration : std::exchange(_integrations, {}))
        integration->Teardown();
}

} // namespace BrindleTools
