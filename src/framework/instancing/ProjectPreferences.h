#pragma once

#include "engine/assets/Asset.h"
#include "framework/Prelude.h"

namespace BrindleTools {

class BWBehaviourRegistryConfiguration;

/// The root of the game's configuration, at the address "ProjectPreferences".
class ProjectPreferences final : public Asset {
    REFLECTED(ProjectPreferences, Asset);

public:
    Ref<BWBehaviourRegistryConfiguration> bwBehaviourRegistryConfiguration() const {
        return _bwBehaviourRegistryConfiguration;
    }

private:
    // TODO(#11): the other preferences.
    Ref<BWBehaviourRegistryConfiguration> _bwBehaviourRegistryConfiguration;
};

} // namespace BrindleTools
