/*
 * Decides which concrete classes stand behind the framework's interfaces. The game factory makes
 * the session-wide objects, among them the service factory, which in turn makes the services.
 * Saving, the social platform and the environment monitor come from the Vantle adapter, the others
 * from the game itself. To swap an implementation, change the class made here; callers see just
 * the interface. The settings class at the end adjusts one default.
 */
#include "game/flow/TarnFactories.h"

#include "engine/core/Describe.h"
#include "framework/instancing/GameSettingCollection.h"
#include "game/flow/TarnGameInstance.h"
#include "game/flow/TarnServices.h"
#include "game/services/TarnIntegrationsSupportService.h"
#include "sdk/adapter/VantleSaveProvider.h"
#include "sdk/adapter/VantleSocialPlatform.h"

namespace Tarn {

DESCRIBE(TarnGameFactory) {}

Own<IGameEnvironmentMonitor> TarnGameFactory::CreateGameEnvironmentMonitor() {
    return Make<SocialPlatforms::VantlePlatform::VantleEnvironmentMonitor>();
}

Own<IGameSessionController> TarnGameFactory::CreateGameSessionController() {
    return Make<TarnGameSessionController>();
}

Own<IGameSettings> TarnGameFactory::CreateGameSettings() {
    return Make<TarnGameSettings>();
}

Own<IServiceFactory> TarnGameFactory::CreateServiceFactory() {
    return Make<TarnServiceFactory>();
}

Own<GameSocialPlatform> TarnGameFactory::CreateSocialPlatform() {
    return Make<SocialPlatforms::VantlePlatform::VantleSocialPlatform>();
}

DESCRIBE(TarnServiceFactory) {}

Own<ISaveService> TarnServiceFactory::CreateSaveService() {
    return Make<VantleSaveService>();
}

Own<ISceneLoadingService> TarnServiceFactory::CreateSceneLoadingService() {
    return Make<TarnSceneLoadingService>();
}

Own<IDebugService> TarnServiceFactory::CreateDebugService() {
    return Make<TarnDebugService>();
}

Own<IDialogueService> TarnServiceFactory::CreateDialogueService() {
    return Make<TarnDialogueService>();
}

Own<IZoneService> TarnServiceFactory::CreateZoneService() {
    return Make<TarnZoneService>();
}

Own<IAssetService> TarnServiceFactory::CreateAssetService() {
    return Make<TarnAssetService>();
}

Own<ICheckpointService> TarnServiceFactory::CreateCheckpointService() {
    return Make<TarnCheckpointService>();
}

Own<IIntegrationsSupportService> TarnServiceFactory::CreateIntegrationsSupportService() {
    return Make<Service::TarnIntegrationsSupportService>();
}

DESCRIBE(TarnGameSettings) {}

// Takes the base class's defaults and changes them afterwards, so that the value set here wins:
// for User, battery_saving ends up true even if the base gave false. Other setting types pass
// through unchanged, and so does an empty group, which is why it is tested before use.
TarnGameSettings::Group TarnGameSettings::CreateDefaultSettings(SettingType settingType) const {
    Group defaults = GameSettings::CreateDefaultSettings(settingType);
    if (defaults && settingType == SettingType::User)
        defaults->boolSettings().TrySetSetting("battery_saving", true);
    return defaults;
}

} // namespace Tarn
