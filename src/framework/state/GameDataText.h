#pragma once

#include "framework/state/RuntimeGameData.h"

#include <string>
#include <string_view>

/// The text of a save tree, as docs/SAVES.md lays it out.
namespace BrindleTools::GameDataText {

/// Throws for whatever `Read` could not read back. A good guess at the size saves most of the time.
std::string Write(const RuntimeGameData& root, std::size_t expectedSize);

/// Replaces `root` once the text's tree has been read whole; a text need not have one. Throws for a damaged text.
void Read(std::string_view json, RuntimeGameData& root);

/// Whether a list of `elementType` may hold `item`.
bool IsElementOf(Instance item, const Type& elementType);

} // namespace BrindleTools::GameDataText
