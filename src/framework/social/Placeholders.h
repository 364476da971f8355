#pragma once

#include "engine/core/Ref.h"
#include "framework/Prelude.h"

#include <string>

namespace Engine {
class Texture;
}

/// What the base classes answer in a platform's place.
namespace BrindleTools::SocialPlatforms::Placeholders {

/// "The base version of `property` will always return `answer`. ..."
std::string Note(std::string_view property, std::string_view answer = "this message");
/// The same for a method that always succeeds.
std::string MethodNote(std::string_view method);
/// A square of one random colour.
Own<Texture> MakeImage(int side);

} // namespace BrindleTools::SocialPlatforms::Placeholders
