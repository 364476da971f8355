#pragma once

#include "engine/assets/Asset.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// The settings of one outside service. The integrations service starts and stops those of the project's preferences.
class IntegrationConfiguration : public Asset {
    REFLECTED(IntegrationConfiguration, Asset);

public:
    virtual void Initialize() {}
    virtual void Teardown() {}
};

} // namespace BrindleTools
