#pragma once

#include "engine/platform/Http.h"

#include <chrono>
#include <string>
#include <string_view>

/// The version-4 request signature of the cloud services: an HMAC-SHA256 chain over the request's canonical form.
namespace Engine::Http {

/// Temporary keys. Never logged.
struct SigningKeys {
    std::string accessKeyId;
    std::string secretKey;
    /// Empty for long-term keys.
    std::string sessionToken;
};

/// Adds the headers that sign `request` for `service` in `region` at `time`: host, x-amz-date, the session token
/// when there is one, and authorization. Every header of the request is signed. Throws `InvalidArgument` for a URL
/// without a host.
void SignVersion4(Request& request, const SigningKeys& keys, std::string_view region, std::string_view service,
                  std::chrono::system_clock::time_point time);

} // namespace Engine::Http
