#pragma once

#include "sdk/Prelude.h"

#include <string>

namespace Vantle {

/// Tells the publisher of a link that the game received.
class IDeepLinksApi {
public:
    virtual ~IDeepLinksApi() = default;

    virtual void HandleDeepLink(const std::string& deepLinkUrl, bool processedByGame) = 0;
};

} // namespace Vantle
