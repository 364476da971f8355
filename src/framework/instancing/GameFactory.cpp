/*
 * Builds the controller's objects in two stages around one callback. `Initialize` makes the
 * session controller and gives it the social platform; only when that platform succeeds are the
 * monitor, the settings and the service factory made. Each comes from a virtual creator, so a
 * derived factory can swap one without changing the order.
 */
#include "framework/instancing/GameFactory.h"

#include "engine/core/Describe.h"
#include "framework/instancing/GameEnvironmentMonitor.h"
#include "framework/instancing/GameSessionController.h"
#include "framework/instancing/GameSettings.h"
#include "framework/instancing/ServiceFactory.h"
#include "framework/social/GameSocialPlatform.h"

namespace BrindleTools {

DESCRIBE(GameFactory) {}

void GameFactory::Initialize(Action<bool> onComplete) {
    _gameSessionController = CreateGameSessionController();
    Own<GameSocialPlatform> owner = CreateSocialPlatform();
    // Taken before the move empties `owner`. The session controller owns the platform while its
    // answer is pending.
    GameSocialPlatform& socialPlatform = *owner;
    _gameSessionController->SetSocialPlatform(std::move(owner));
    socialPlatform.Initialize(Bind(this, [this, onComplete](bool success) {
        // This comes before `onComplete`, so that on success the caller already finds the
        // remaining objects through the getters.
        OnSocialPlatformInitialized(success);
        ActionHelper::FireAction(onComplete, success);
    }));
}

Own<IGameEnvironmentMonitor> GameFactory::CreateGameEnvironmentMonitor() {
    return Make<GameEnvironmentMonitor>();
}

Own<IGameSessionController> GameFactory::CreateGameSessionController() {
    return Make<GameSessionController>();
}

Own<IGameSettings> GameFactory::CreateGameSettings() {
    return Make<GameSettings>();
}

Own<IServiceFactory> GameFactory::CreateServiceFactory() {
    return Make<ServiceFactory>();
}

Own<GameSocialPlatform> GameFactory::CreateSocialPlatform() {
    return Make<GameSocialPlatform>();
}

void GameFactory::OnSocialPlatformInitialized(bool success) {
    if (!success) {
        Log::Error("Could not initialize the Social Platform.");
        Log::Error("Could not create and register objects successfully.");
        return;
    }
    _gameEnvironmentMonitor = CreateGameEnvironmentMonitor();
    _gameSettings = CreateGameSettings();
    _gameSettings->SetGameSessionController(*_gameSessionController);
    _serviceFactory = CreateServiceFactory();
}

} // namespace BrindleTools
