/*
 * Evaluates integer comparisons and splits a written comparison into its two sides and its
 * operator. Parsing yields the sides as text; turning them into numbers for Compare is left to the
 * caller.
 */
#include "framework/state/ComparisonTypes.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "framework/Prelude.h"

namespace BrindleTools {

DESCRIBE_ENUM(ComparisonTypes, LessThan, LessThanOrEqual, Equal, GreaterThanOrEqual, GreaterThan, NotEqual);

bool Compare(int left, ComparisonTypes comparison, int right) {
    switch (comparison) {
    case ComparisonTypes::LessThan: return left < right;
    case ComparisonTypes::LessThanOrEqual: return left <= right;
    case ComparisonTypes::Equal: return left == right;
    case ComparisonTypes::GreaterThanOrEqual: return left >= right;
    case ComparisonTypes::GreaterThan: return left > right;
    case ComparisonTypes::NotEqual: return left != right;
    }
    throw InvalidArgument(Format("{0} is no comparison.", comparison));
}

std::optional<ComparisonText> ComparisonText::TryParse(std::string_view text) {
    using enum ComparisonTypes;
    // A sign comes before those that it starts with.
    static constexpr std::pair<std::string_view, ComparisonTypes> kSigns[] = {
        {"<=", LessThanOrEqual}, {">=", GreaterThanOrEqual}, {"==", Equal}, {"!=", NotEqual},
        {"<", LessThan},         {">", GreaterThan},
    };
    // The table's order decides, not the position in the text: "a < b == c" splits at ==. In
    // "Story.day >= 3" the first hit is >= at index 10, which gives "Story.day" and "3"; were >
    // tried first, the right side would be "= 3". A side may come out empty.
    for (const auto& [sign, comparison] : kSigns) {
        if (const std::size_t at = text.find(sign); at != std::string_view::npos)
            return {{Strings::Trim(text.substr(0, at)), comparison, Strings::Trim(text.substr(at + sign.size()))}};
    }
    return std::nullopt;
}

} // namespace BrindleTools
