#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// What Unicode says about lines and directions. Answers go into lists that the caller keeps. Main thread only.
namespace Engine::TextAnalysis {

/// A place at which a line may end.
struct LineBreak {
    /// How many characters lie before it.
    int position = 0;
    bool isForced = false;
};

/// In order; the last one is at the end of the text.
void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& breaks);
/// The same, for a text that follows one whose breaks are known, as a text revealed a letter at a time does: the
/// breaks of what the two begin and end with are taken from the last one's where nothing that changed can move them.
void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& breaks, std::u32string_view lastText,
                    std::span<const LineBreak> lastBreaks);

/// The embedding level of each character, odd for right to left. None when all run left to right.
void FindLevels(std::u32string_view text, std::vector<std::uint8_t>& levels);

/// For things of these levels on one line: their indices from left to right.
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels);

/// Whether it belongs to the character before it, as an accent or a joiner does.
bool IsAttached(char32_t character);

} // namespace Engine::TextAnalysis
