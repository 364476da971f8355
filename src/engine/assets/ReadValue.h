#pragma once

#include "engine/assets/Serialization.h"

namespace Engine {

/// Reads a value as the type that its receiver takes, so that `1` serves as a float and a name as an enumerator. Call
/// it from `FieldReader::Later`, when references can be followed.
void ReadValueAs(const Type& taken, const Json& json, Value& into, FieldReader& reader);

} // namespace Engine
