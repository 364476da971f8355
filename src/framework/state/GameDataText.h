#pragma once

#include "engine/core/JsonTape.h"
#include "framework/state/RuntimeGameData.h"

#include <string>
#include <string_view>

/// The text of a save tree, as docs/SAVES.md lays it out.
namespace BrindleTools::GameDataText {

/// Throws for whatever `Read` could not read back. A good guess at the size saves most of the time.
std::string Write(const RuntimeGameData& root, std::size_t expectedSize);
/// The calls that `Write` makes, for a text written later: the tape holds nothing of the tree. Throws as `Write`
/// does. The sizes of the tape before save most of the time.
JsonTape Keep(const RuntimeGameData& root, std::size_t expectedCalls, std::size_t expectedCharacters);
/// The text of a kept tree, on any thread; the same bytes as `Write` of the tree as it was.
std::string Write(const JsonTape& tape);

/// Replaces `root` once the text's tree has been read whole; a text need not have one. Answers whether the tree
/// that it holds is a member of its top object, as in every save. Throws for a damaged text.
bool Read(std::string_view json, RuntimeGameData& root);

/// Whether a list of `elementType` may hold `item`.
bool IsElementOf(Instance item, const Type& elementType);

} // namespace BrindleTools::GameDataText
