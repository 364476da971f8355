#pragma once

#include "game/Prelude.h"

#include <array>

namespace Tarn {

/// A trait that the player's choices score in. One quality is one bit; a mask combines several.
enum class PersonalityQuality {
    Volatile = 1,
    Efficient = 2,
    Caring = 4,
    Inquiring = 8,
    Protective = 16,
    Creative = 32
};

/// In the order that settles a complete tie.
inline constexpr std::array kPersonalityQualities{PersonalityQuality::Volatile,   PersonalityQuality::Efficient,
                                                  PersonalityQuality::Caring,     PersonalityQuality::Inquiring,
                                                  PersonalityQuality::Protective, PersonalityQuality::Creative};

} // namespace Tarn
