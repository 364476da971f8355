#pragma once

#include "engine/assets/Asset.h"
#include "game/world/utility/ComponentSingleton.h"

#include <vector>

namespace Tarn {

/// Where the managers find their configuration assets.
class ManagerConfigRegistry final : public ComponentSingleton<ManagerConfigRegistry> {
    REFLECTED(ManagerConfigRegistry, ComponentSingleton<ManagerConfigRegistry>);

public:
    /// The first `T` of its own list, or else of the game instance's configuration; empty when neither has one.
    template <std::derived_from<Asset> T>
    Ref<T> GetManagerConfiguration() const {
        return static_cast<T*>(FindConfiguration(TypeOf<T>()));
    }

private:
    Asset* FindConfiguration(const Type& type) const;

    std::vector<Ref<Asset>> _managerConfigurations;
};

} // namespace Tarn
