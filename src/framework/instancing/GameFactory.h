#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/social/SocialTypes.h"

namespace BrindleTools {

class IGameEnvironmentMonitor;
class IGameSessionController;
class IGameSettings;
class IServiceFactory;

/// Makes and owns what the controller runs with, apart from the services.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    /// When the social platform fails to initialize, only the session controller is made.
    virtual void Initialize(Action<bool> onComplete) = 0;
    virtual Ref<IGameSessionController> GetGameSessionController() const = 0;
    virtual Ref<IGameEnvironmentMonitor> GetGameEnvironmentMonitor() const = 0;
    virtual Ref<IGameSettings> GetGameSettings() const = 0;
    virtual Ref<IServiceFactory> GetServiceFactory() const = 0;
};

/// Makes the framework's own. A game overrides the creators of those that it replaces.
class GameFactory : public Object, public IGameFactory {
    REFLECTED(GameFactory, Object, IGameFactory);

public:
    void Initialize(Action<bool> onComplete) final;
    Ref<IGameSessionController> GetGameSessionController() const final { return _gameSessionController; }
    Ref<IGameEnvironmentMonitor> GetGameEnvironmentMonitor() const final { return _gameEnvironmentMonitor; }
    Ref<IGameSettings> GetGameSettings() const final { return _gameSettings; }
    Ref<IServiceFactory> GetServiceFactory() const final { return _serviceFactory; }

protected:
    virtual Own<IGameEnvironmentMonitor> CreateGameEnvironmentMonitor();
    virtual Own<IGameSessionController> CreateGameSessionController();
    virtual Own<IGameSettings> CreateGameSettings();
    virtual Own<IServiceFactory> CreateServiceFactory();
    virtual Own<GameSocialPlatform> CreateSocialPlatform();

private:
    void OnSocialPlatformInitialized(bool success);

    Own<IGameEnvironmentMonitor> _gameEnvironmentMonitor;
    Own<IGameSessionController> _gameSessionController;
    Own<IGameSettings> _gameSettings;
    Own<IServiceFactory> _serviceFactory;
};

} // namespace BrindleTools
