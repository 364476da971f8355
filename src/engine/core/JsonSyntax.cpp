#include "engine/core/JsonSyntax.h"

#include "engine/core/Format.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>

namespace Engine::JsonSyntax {
namespace {

/// Whether the text has the form of a JSON number, whatever its size.
bool IsNumber(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t first = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - first;
    };
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && text[i - whole] == '0'))
        return false;
    if (i < text.size() && text[i] == '.' && (++i, digits() == 0))
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        if (++i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

/// Follows the structure of a text and has the parser judge each string, number and word alone. It can build the
/// value as it goes, keeping the text of a number that the parser finds too large.
class FaultFinder {
public:
    FaultFinder(std::string_view text, bool isBuilding, Json::Repeats repeats)
        : _text(text), _isBuilding(isBuilding), _repeats(repeats) {}

    /// Throws the fault, or returns the value when there is none.
    Json Run() {
        Json value = ReadValue(0);
        SkipSpace();
        if (!_isBuilding || _position != _text.size())
            Fail("unexpected text after the value");
        return value;
    }

private:
    Json ReadValue(int depth) {
        const char first = Peek();
        if (first != '{' && first != '[')
            return first == '"' ? ReadString() : ReadWord();
        if (depth == Json::kMaxDepth)
            Fail("values nest too deeply");
        ++_position;
        return ReadItems(first == '{' ? '}' : ']', depth + 1);
    }

    Json ReadItems(char closer, int depth) {
        Json items = closer == '}' ? Json::Object() : Json::Array();
        if (Accept(closer))
            return items;
        const std::size_t pathLength = _path.size();
        do {
            if (closer == ']') {
                _path += Format("[{}]", items.size());
                Json element = ReadValue(depth);
                if (_isBuilding)
                    items.Add(std::move(element));
            } else {
                const std::string name = ReadName();
                _path += Format(".{}", name);
                Json value = ReadValue(depth);
                if (_isBuilding && _repeats == Json::Repeats::Refused && items.Contains(name))
                    throw JsonSyntaxError("the member is repeated", _path);
                if (_isBuilding)
                    items.Set(name, std::move(value));
            }
            _path.resize(pathLength);
        } while (Accept(','));
        if (!Accept(closer))
            Fail(Format("expected ',' or '{}'", closer));
        return items;
    }

    /// As written, unless the value is being built.
    std::string ReadName() {
        if (Peek() != '"')
            Fail("expected a member name");
        const std::size_t start = _position;
        const Json name = ReadString();
        const std::size_t end = _position;
        if (!Accept(':'))
            Fail("expected ':'");
        return _isBuilding ? name.AsString() : std::string(_text.substr(start + 1, end - start - 2));
    }

    Json ReadString() {
        std::size_t end = _position + 1;
        while (end < _text.size() && _text[end] != '"')
            end += _text[end] == '\\' ? 2 : 1;
        if (end >= _text.size())
            Fail("the text ends inside the string");
        return ReadLiteral(end + 1, "a line break, a bad escape or bad UTF-8 in the string");
    }

    Json ReadWord() {
        const std::size_t end = std::min(_text.find_first_of(" \t\r\n,:[]{}\"", _position), _text.size());
        return ReadLiteral(end, "expected a value");
    }

    Json ReadLiteral(std::size_t end, const char* fault) {
        const std::string_view literal = _text.substr(_position, end - _position);
        simdjson::dom::element element;
        if (_parser.parse(literal.data(), literal.size()).get(element) != simdjson::SUCCESS) {
            if (!IsNumber(literal))
                Fail(fault);
            if (!_isBuilding)
                Fail("the number is too large to be read");
            _position = end;
            return Json::LargeNumber(literal);
        }
        _position = end;
        if (!_isBuilding)
            return {};
        switch (element.type()) {
        case simdjson::dom::element_type::INT64: return element.get_int64().value_unsafe();
        case simdjson::dom::element_type::UINT64: return element.get_uint64().value_unsafe();
        case simdjson::dom::element_type::DOUBLE: return element.get_double().value_unsafe();
        case simdjson::dom::element_type::STRING: return element.get_string().value_unsafe();
        case simdjson::dom::element_type::BOOL: return element.get_bool().value_unsafe();
        default: return nullptr;
        }
    }

    bool Accept(char expected) {
        if (Peek() != expected)
            return false;
        ++_position;
        return true;
    }

    char Peek() {
        SkipSpace();
        if (_position == _text.size())
            Fail("the text ends too early");
        return _text[_position];
    }

    void SkipSpace() { _position = std::min(_text.find_first_not_of(" \t\r\n", _position), _text.size()); }

    [[noreturn]] void Fail(const std::string& reason) const {
        const std::string_view before = _text.substr(0, _position);
        const auto line = std::ranges::count(before, '\n') + 1;
        const std::size_t lineStart = line == 1 ? 0 : before.rfind('\n') + 1;
        throw JsonSyntaxError(reason, _path, static_cast<int>(line), static_cast<int>(_position - lineStart + 1));
    }

    std::string_view _text;
    bool _isBuilding;
    Json::Repeats _repeats;
    std::size_t _position = 0;
    std::string _path = "$";
    simdjson::dom::parser _parser;
};

} // namespace

JsonSyntaxError Diagnose(std::string_view text) {
    try {
        FaultFinder(text, false, Json::Repeats::LastCounts).Run();
    } catch (const JsonSyntaxError& fault) {
        return fault;
    }
    return JsonSyntaxError("the text is not JSON", "$");
}

Json ParseWithLargeNumbers(std::string_view text, Json::Repeats repeats) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return FaultFinder(text, true, repeats).Run();
}

std::size_t MultibyteLength(std::string_view text) {
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    return length <= text.size() && simdjson::validate_utf8(text.data(), length) ? length : 0;
}

} // namespace Engine::JsonSyntax
