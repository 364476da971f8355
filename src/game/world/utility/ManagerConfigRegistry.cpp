/*
 * Finds a manager's configuration asset by runtime type, trying the serialized list before the
 * game instance.
 */
#include "game/world/utility/ManagerConfigRegistry.h"

#include "framework/instancing/Game.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/instancing/IGameInstance.h"

namespace Tarn {

DESCRIBE(ManagerConfigRegistry) {
    type.Field("_managerConfigurations", &ManagerConfigRegistry::_managerConfigurations);
}

Asset* ManagerConfigRegistry::FindConfiguration(const Type& type) const {
    for (const Ref<Asset>& configuration : _managerConfigurations) {
        // Empty slots are skipped and the first match wins, so list order matters.
        // GetManagerConfiguration casts the result unchecked and relies on this type test.
        if (configuration && configuration->runtimeType().IsA(type))
            return configuration.Get();
    }
    return Game::instance()->gameInstance()->configuration()->GetManagerConfiguration(type);
}

} // namespace Tarn
