#include "engine/core/JsonSyntax.h"

#include "engine/core/Format.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>

namespace Engine::JsonSyntax {
namespace {

/// Follows the structure of a text and has the parser judge each string, number and word alone.
class FaultFinder {
public:
    explicit FaultFinder(std::string_view text) : _text(text) {}

    /// Throws the fault.
    [[noreturn]] void Run() {
        ReadValue(0);
        SkipSpace();
        Fail("unexpected text after the value");
    }

private:
    void ReadValue(int depth) {
        const char first = Peek();
        if (first != '{' && first != '[') {
            first == '"' ? ReadString() : ReadWord();
            return;
        }
        if (depth == Json::kMaxDepth)
            Fail("values nest too deeply");
        ++_position;
        ReadItems(first == '{' ? '}' : ']', depth + 1);
    }

    void ReadItems(char closer, int depth) {
        if (Accept(closer))
            return;
        const std::size_t pathLength = _path.size();
        int index = 0;
        do {
            _path += closer == '}' ? Format(".{}", ReadName()) : Format("[{}]", index++);
            ReadValue(depth);
            _path.resize(pathLength);
        } while (Accept(','));
        if (!Accept(closer))
            Fail(Format("expected ',' or '{}'", closer));
    }

    std::string_view ReadName() {
        if (Peek() != '"')
            Fail("expected a member name");
        const std::string_view quoted = ReadString();
        if (!Accept(':'))
            Fail("expected ':'");
        return quoted.substr(1, quoted.size() - 2);
    }

    std::string_view ReadString() {
        std::size_t end = _position + 1;
        while (end < _text.size() && _text[end] != '"')
            end += _text[end] == '\\' ? 2 : 1;
        if (end >= _text.size())
            Fail("the text ends inside the string");
        return ReadLiteral(end + 1, "a line break, a bad escape or bad UTF-8 in the string");
    }

    std::string_view ReadWord() {
        const std::size_t end = std::min(_text.find_first_of(" \t\r\n,:[]{}\"", _position), _text.size());
        return ReadLiteral(end, "expected a value");
    }

    std::string_view ReadLiteral(std::size_t end, const char* fault) {
        const std::string_view literal = _text.substr(_position, end - _position);
        if (_parser.parse(literal.data(), literal.size()).error() != simdjson::SUCCESS)
            Fail(fault);
        _position = end;
        return literal;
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
    std::size_t _position = 0;
    std::string _path = "$";
    simdjson::dom::parser _parser;
};

} // namespace

JsonSyntaxError Diagnose(std::string_view text) {
    try {
        FaultFinder(text).Run();
    } catch (const JsonSyntaxError& fault) {
        return fault;
    }
}

std::size_t MultibyteLength(std::string_view text) {
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    return length <= text.size() && simdjson::validate_utf8(text.data(), length) ? length : 0;
}

} // namespace Engine::JsonSyntax
