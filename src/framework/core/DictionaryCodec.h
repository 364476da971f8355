#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

/// Between JSON and loosely typed maps and lists.
namespace BrindleTools::DictionaryCodec {

using Map = OrderedMap<std::string, Value>;
using List = std::vector<Value>;

/// An integer becomes an `int`, or a 64-bit one where it needs that; any other number a `float`.
Value Read(const Json& json);

/// Compact and all ASCII. A value that JSON has no form for is written as its text.
std::string Write(const Value& value);

} // namespace BrindleTools::DictionaryCodec
