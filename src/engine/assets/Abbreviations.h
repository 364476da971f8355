#pragma once

#include "engine/assets/Serialization.h"

namespace Engine {

/// The long form of an owned `base` that is written with a `Keyword` or a `Shorthand`; none for any other.
std::optional<Json> ExpandAbbreviation(const Json& json, const Type& base);

} // namespace Engine
