/*
 * Declares the configuration asset's four serialized fields, makes a plain GameInstance where no
 * derived configuration makes its own, and reads the first checkpoint out of the first scenario.
 */
#include "framework/instancing/GameInstanceConfiguration.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "framework/instancing/GameInstance.h"
#include "framework/script/BrindleScript.h"
#include "framework/state/Scenario.h"

namespace BrindleTools {

DESCRIBE(GameInstanceConfiguration) {
    type.Field("_newGameFirstScenario", &GameInstanceConfiguration::_newGameFirstScenario)
        .Field("_setupBrindleScript", &GameInstanceConfiguration::_setupBrindleScript)
        .Field("_defaultPlayerCharacter", &GameInstanceConfiguration::_defaultPlayerCharacter)
        .Field("_managerConfigurations", &GameInstanceConfiguration::_managerConfigurations)
        .With(Needed{});
}

Shared<IGameInstance> GameInstanceConfiguration::CreateGameInstance() {
    return MakeShared<GameInstance>();
}

// Null both when no scenario is set and when the scenario itself has no checkpoint.
Ref<Checkpoint> GameInstanceConfiguration::newGameFirstCheckpoint() const {
    return _newGameFirstScenario ? _newGameFirstScenario->checkpoint() : nullptr;
}

} // namespace BrindleTools
