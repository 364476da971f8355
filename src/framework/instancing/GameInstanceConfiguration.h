#pragma once

#include "framework/core/BWScriptableObject.h"
#include "framework/scene/CharacterReference.h"

namespace BrindleTools {

class BrindleScript;
class Checkpoint;
class IGameInstance;
class Scenario;

/// Makes the game instance, and holds what it starts from. A game derives its own.
class GameInstanceConfiguration : public BWScriptableObject<> {
    REFLECTED(GameInstanceConfiguration, BWScriptableObject<>);

public:
    virtual Shared<IGameInstance> CreateGameInstance();

    /// These three may be empty.
    Ref<Scenario> newGameFirstScenario() const { return _newGameFirstScenario; }
    Ref<Checkpoint> newGameFirstCheckpoint() const;
    /// An instance is not ready until it has completed.
    Ref<BrindleScript> startupBrindleScript() const { return _setupBrindleScript; }
    CharacterReference& defaultPlayerCharacter() { return _defaultPlayerCharacter; }

    /// The first that is an `M`, or null.
    template <class M>
    M* GetManagerConfiguration() const {
        return static_cast<M*>(GetManagerConfiguration(TypeOf<M>()));
    }

    Asset* GetManagerConfiguration(const Type& type) const {
        for (const Ref<Asset>& configuration : _managerConfigurations) {
            if (configuration && configuration->runtimeType().IsA(type))
                return configuration.Get();
        }
        return nullptr;
    }

private:
    Ref<Scenario> _newGameFirstScenario;
    Ref<BrindleScript> _setupBrindleScript;
    CharacterReference _defaultPlayerCharacter;
    std::vector<Ref<Asset>> _managerConfigurations;
};

} // namespace BrindleTools
