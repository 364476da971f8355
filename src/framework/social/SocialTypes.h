/*
 * Declares the social types without defining them, and makes two of them usable from the outer
 * namespace.
 */
#pragma once

#include "framework/Prelude.h"

namespace BrindleTools {

class Achievement;
class RichPresence;

namespace SocialPlatforms {
class GameLocalUser;
class GameSocialPlatform;
} // namespace SocialPlatforms

using SocialPlatforms::GameLocalUser;
using SocialPlatforms::GameSocialPlatform;

} // namespace BrindleTools
