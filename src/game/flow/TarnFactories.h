#pragma once

#include "framework/instancing/GameFactory.h"
#include "framework/instancing/GameSettings.h"
#include "framework/instancing/ServiceFactory.h"
#include "game/Prelude.h"

namespace Tarn {

/// Puts the game's classes, and the publisher's, in place of the framework's.
class TarnGameFactory final : public GameFactory {
    REFLECTED(TarnGameFactory, GameFactory);

private:
    Own<IGameEnvironmentMonitor> CreateGameEnvironmentMonitor() override;
    Own<IGameSessionController> CreateGameSessionController() override;
    Own<IGameSettings> CreateGameSettings() override;
    Own<IServiceFactory> CreateServiceFactory() override;
    Own<GameSocialPlatform> CreateSocialPlatform() override;
};

/// The same for services.
class TarnServiceFactory final : public ServiceFactory {
    REFLECTED(TarnServiceFactory, ServiceFactory);

public:
    Own<ISaveService> CreateSaveService() override;
    Own<ISceneLoadingService> CreateSceneLoadingService() override;
    Own<IDebugService> CreateDebugService() override;
    Own<IDialogueService> CreateDialogueService() override;
    Own<IZoneService> CreateZoneService() override;
    Own<IAssetService> CreateAssetService() override;
    Own<ICheckpointService> CreateCheckpointService() override;
    Own<IIntegrationsSupportService> CreateIntegrationsSupportService() override;
};

/// Has a new user save the battery, whatever the configuration says.
class TarnGameSettings final : public GameSettings {
    REFLECTED(TarnGameSettings, GameSettings);

private:
    Group CreateDefaultSettings(SettingType settingType) const override;
};

} // namespace Tarn
