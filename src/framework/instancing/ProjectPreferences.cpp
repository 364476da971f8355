#include "framework/instancing/ProjectPreferences.h"

#include "framework/runtime/BWBehaviourRegistryConfiguration.h"

namespace BrindleTools {

DESCRIBE(ProjectPreferences) {
    type.Field("_bwBehaviourRegistryConfiguration", &ProjectPreferences::_bwBehaviourRegistryConfiguration);
}

} // namespace BrindleTools
