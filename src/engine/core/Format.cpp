#include "engine/core/Format.h"

#include "engine/core/Exception.h"
#include "engine/core/Strings.h"

#include <cstdlib>

namespace Engine {
namespace {

constexpr int kWidestField = 1'000'000;

/// What stands between the braces of `{index,width:specifier}`.
struct Hole {
    std::optional<size_t> index;
    int width = 0;
    std::string_view specifier;
};

[[noreturn]] void Reject(std::string_view pattern, std::string_view reason) {
    throw InvalidArgument(Format("The format \"{0}\" {1}.", pattern, reason));
}

/// Cuts off and returns what follows the first `mark`.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark) {
    const size_t position = text.find(mark);
    if (position == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

Hole ParseHole(std::string_view text, std::string_view pattern) {
    Hole hole;
    hole.specifier = CutAfter(text, ':').value_or("");
    if (const auto widthText = CutAfter(text, ',')) {
        const std::optional<int> width = Strings::ParseInt(*widthText);
        if (!width || *width < -kWidestField || *width > kWidestField)
            Reject(pattern, "has a bad width");
        hole.width = *width;
    }
    if (!text.empty()) {
        hole.index = Strings::ParseUInt64(text);
        if (!hole.index)
            Reject(pattern, "has a bad index");
    }
    return hole;
}

void FillHole(std::string& out, const Hole& hole, const FormatArg& arg) {
    const size_t start = out.size();
    arg.AppendTo(out, hole.specifier);
    if (hole.width == 0)
        return;
    const int padding = std::abs(hole.width) - Strings::Length(std::string_view(out).substr(start));
    if (padding > 0)
        out.insert(hole.width > 0 ? start : out.size(), static_cast<size_t>(padding), ' ');
}

} // namespace

void Detail::AppendCodePoint(std::string& out, char32_t codePoint) {
    Strings::Append(out, codePoint);
}

void FormatArg::AppendLiteral(std::string& out, const void* text, std::string_view) {
    out += static_cast<const char*>(text);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    size_t nextIndex = 0;
    for (std::string_view rest = pattern;;) {
        const size_t brace = rest.find_first_of("{}");
        out += rest.substr(0, brace);
        if (brace == std::string_view::npos)
            return out;

        rest.remove_prefix(brace);
        if (rest.size() > 1 && rest[1] == rest[0]) {
            out += rest[0];
            rest.remove_prefix(2);
            continue;
        }

        const size_t close = rest.find('}');
        if (close == 0 || close == std::string_view::npos)
            Reject(pattern, "has an unmatched brace");
        const Hole hole = ParseHole(rest.substr(1, close - 1), pattern);
        const size_t index = hole.index ? *hole.index : nextIndex++;
        if (index >= args.size())
            Reject(pattern, "asks for more arguments than it was given");
        FillHole(out, hole, args[index]);
        rest.remove_prefix(close + 1);
    }
}

} // namespace Engine
