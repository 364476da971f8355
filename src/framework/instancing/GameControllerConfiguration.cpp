/*
 * Describes the configuration's fields for serialization and supplies the defaults that a game's
 * own configuration may override: a `StandardGameController`, and an initialization that succeeds
 * at once.
 */
#include "framework/instancing/GameControllerConfiguration.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "framework/instancing/BTBootstrapAssetProvider.h"
#include "framework/instancing/StandardGameController.h"

namespace BrindleTools {

// `Needed` follows only the two scene fields. The button's defaults of 1 and 0 place it at the
// screen's bottom right.
DESCRIBE(GameControllerConfiguration) {
    type.Field("_mainMenuScene", &GameControllerConfiguration::_mainMenuScene)
        .With(Needed{})
        .Field("_persistentObjectsScene", &GameControllerConfiguration::_persistentObjectsScene)
        .With(Needed{})
        .Field("_bootstrapAssetProvider", &GameControllerConfiguration::_bootstrapAssetProvider)
        .Field("_debugSaveFile", &GameControllerConfiguration::_debugSaveFile)
        .Field("_normalizedDebugButtonX", &GameControllerConfiguration::_normalizedDebugButtonX)
        .Field("_normalizedDebugButtonY", &GameControllerConfiguration::_normalizedDebugButtonY)
        .Field("_debugButtonAlpha", &GameControllerConfiguration::_debugButtonAlpha);
}

Own<IGameController> GameControllerConfiguration::CreateGameController() {
    return Make<StandardGameController>();
}

// An override has to fire `onComplete` itself, with false to report a failure.
void GameControllerConfiguration::InitializeInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

} // namespace BrindleTools
