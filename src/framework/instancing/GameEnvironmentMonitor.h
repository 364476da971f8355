#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

/// The controller's view of the device, chiefly of its user's language.
class IGameEnvironmentMonitor {
public:
    virtual ~IGameEnvironmentMonitor() = default;

    virtual void Initialize(Action<bool> completeCallback) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Shutdown() = 0;
    /// The system's language without its region: "pt".
    virtual std::string GetUserLanguage() const = 0;
    /// An IETF tag: "pt-BR".
    virtual std::string GetUserLanguageCode() const = 0;
};

class GameEnvironmentMonitor : public Object, public IGameEnvironmentMonitor {
    REFLECTED(GameEnvironmentMonitor, Object, IGameEnvironmentMonitor);

public:
    void Initialize(Action<bool> completeCallback) final { InitializeInternal(std::move(completeCallback)); }
    void Update(float deltaTime) final { UpdateInternal(deltaTime); }
    void Shutdown() final { ShutdownInternal(); }
    std::string GetUserLanguage() const override;
    std::string GetUserLanguageCode() const override;

protected:
    virtual void InitializeInternal(Action<bool> completeCallback);
    virtual void UpdateInternal(float /*deltaTime*/) {}
    virtual void ShutdownInternal() {}
};

} // namespace BrindleTools
