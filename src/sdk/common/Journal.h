#pragma once

#include "engine/core/Json.h"
#include "sdk/Prelude.h"

namespace Vantle {

/// A file of dated records, one JSON object a line, whose size is bounded: a full one becomes "NAME.old", in place of
/// the one before.
namespace Journal {

inline constexpr std::size_t kFullBytes = 1024 * 1024;

/// Throws `FileError`. One thread at a time for each path.
void Append(const std::string& path, Json::Members record);

} // namespace Journal

} // namespace Vantle
