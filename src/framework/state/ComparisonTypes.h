#pragma once

#include <optional>
#include <string_view>

namespace BrindleTools {

enum class ComparisonTypes { LessThan, LessThanOrEqual, Equal, GreaterThanOrEqual, GreaterThan, NotEqual };

/// Throws `InvalidArgument` for a `comparison` outside the enumeration.
bool Compare(int left, ComparisonTypes comparison, int right);

/// A comparison as content writes it. Its sides point into that text.
struct ComparisonText {
    std::string_view left;
    ComparisonTypes comparison = ComparisonTypes::Equal;
    std::string_view right;

    /// Splits "Story.day >= 3" at its `<`, `<=`, `==`, `>=`, `>` or `!=`. None when it has no such sign.
    static std::optional<ComparisonText> TryParse(std::string_view text);
};

} // namespace BrindleTools
