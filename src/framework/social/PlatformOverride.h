#pragma once

#include "engine/core/Reflected.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <string>
#include <vector>

namespace BrindleTools {

/// Names the social platform on which something has another id.
class PlatformOverride {
    REFLECTED(PlatformOverride);

public:
    /// The first of `overrides` that is meant for the running platform, or null.
    template <class Override>
    static const Override* FindCurrent(const std::vector<Override>& overrides) {
        const auto found = std::ranges::find_if(overrides, &PlatformOverride::IsForCurrentPlatform);
        return found == overrides.end() ? nullptr : &*found;
    }

    const std::string& socialPlatformTypeName() const { return _socialPlatformTypeName; }
    /// Only this one is compared.
    const std::string& socialPlatformTypeFullName() const { return _socialPlatformTypeFullName; }

private:
    bool IsForCurrentPlatform() const;

    std::string _socialPlatformTypeName;
    std::string _socialPlatformTypeFullName;
};

} // namespace BrindleTools
