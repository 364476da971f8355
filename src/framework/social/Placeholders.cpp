/*
 * Builds the explanatory texts and the plain picture that stand in where a platform has not
 * supplied its own.
 */
#include "framework/social/Placeholders.h"

#include "engine/core/Format.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"

namespace BrindleTools::SocialPlatforms {

// Note("id", "0") begins "The base version of id will always return 0."
std::string Placeholders::Note(std::string_view property, std::string_view answer) {
    return Format(
        "The base version of {0} will always return {1}. This property should be overridden for the specific platform.",
        property, answer);
}

std::string Placeholders::MethodNote(std::string_view method) {
    return Format(
        "The base version of {0} will always succeed. This method should be overridden for the specific platform.",
        method);
}

Own<Texture> Placeholders::MakeImage(int side) {
    // The three channels are drawn separately, while alpha stays at 1, so the square is always
    // opaque.
    const Color color{Random::Value(), Random::Value(), Random::Value(), 1};
    return Make<Texture>(Image({side, side}, Color32(color)));
}

} // namespace BrindleTools::SocialPlatforms
