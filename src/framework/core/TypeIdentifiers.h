#pragma once

#include "engine/core/Type.h"
#include "framework/Prelude.h"

#include <string_view>

namespace BrindleTools {

/// Gives a type the short id that stored data names it by: `type.Attribute(TypeIdentifierAttribute{"btid"})`.
/// Subclasses do not inherit it.
struct TypeIdentifierAttribute {
    std::string_view id;
};

/// Between types and the names that stored data knows them by. Any thread may ask.
namespace TypeIdentifiers {

/// The type's short id, or its full name when it has none.
std::string_view GetStringForType(const Type& type);

/// The registered type with that id or name, or null.
const Type* GetType(std::string_view typeString);

} // namespace TypeIdentifiers
} // namespace BrindleTools
