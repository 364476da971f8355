/*
 * Gives the signed-in player's profile two optional ways to fetch legacy credentials, kept as
 * functions and run anew on every request.
 */
#include "sdk/api/Profile.h"

#include "engine/core/Format.h"

namespace Vantle {
namespace {

VantleResult<std::string> NotSupported() {
    return {ErrorCodes::Common::NotSupported, "Not supported on this platform"};
}

} // namespace

std::string Profile::ToString() const {
    return Format("Profile({0}, {1})", playerID, handle);
}

CurrentProfile::CurrentProfile(Profile profile, std::string preferredLanguage, LegacyGamerProfileID gpidDelegate,
                               LegacyGamerAccessToken gamerAccessTokenDelegate)
    : Profile(std::move(profile)),
      preferredLanguage(std::move(preferredLanguage)),
      _gpidDelegate(std::move(gpidDelegate)),
      _gamerAccessTokenDelegate(std::move(gamerAccessTokenDelegate)) {}

VantleResult<std::string> CurrentProfile::GetLegacyGamerProfileID() const {
    // Calling an empty `std::function` would throw `std::bad_function_call`, so one that was not
    // supplied is answered with an error instead.
    return _gpidDelegate ? _gpidDelegate() : NotSupported();
}

VantleResult<std::string> CurrentProfile::GetLegacyGamerAccessToken() const {
    return _gamerAccessTokenDelegate ? _gamerAccessTokenDelegate() : NotSupported();
}

} // namespace Vantle
