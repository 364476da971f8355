#include "engine/core/JsonSyntax.h"

#include "engine/core/Format.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <type_traits>
#include <unordered_set>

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

/// What a finder that only checks the text makes of a value.
struct Unbuilt {};

/// Finds the members of an object that is being built by their names: beyond a few, through a table of their places,
/// so that a text of many members is read in a time that grows only as fast as the text does.
class MemberPlaces {
public:
    explicit MemberPlaces(Json::Members& members) : _members(members), _table(0, Hash{&members}, IsSame{&members}) {}

    /// The place of the member of that name, or none.
    std::optional<std::size_t> Find(std::string_view name) {
        if (_members.size() <= kSmallObject) {
            const auto found = std::ranges::find(_members, name, &Json::Member::name);
            if (found == _members.end())
                return std::nullopt;
            return static_cast<std::size_t>(found - _members.begin());
        }
        if (_table.empty())
            for (std::size_t place = 0; place < _members.size(); ++place)
                _table.insert(place);
        const auto found = _table.find(name);
        if (found == _table.end())
            return std::nullopt;
        return *found;
    }

    /// Appends a member whose name the object does not have yet.
    void Add(std::string name, Json value) {
        _members.push_back({std::move(name), std::move(value)});
        if (!_table.empty())
            _table.insert(_members.size() - 1);
    }

private:
    /// The table keeps places, and hashes and compares the names of the members there: a name moves as the members
    /// grow, its place does not.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
        std::size_t operator()(std::size_t place) const { return (*this)((*members)[place].name); }
        const Json::Members* members;
    };
    struct IsSame {
        using is_transparent = void;
        std::string_view NameOf(std::string_view name) const { return name; }
        std::string_view NameOf(std::size_t place) const { return (*members)[place].name; }
        bool operator()(const auto& one, const auto& other) const { return NameOf(one) == NameOf(other); }
        const Json::Members* members;
    };

    Json::Members& _members;
    /// Made once the object has more than a few members.
    std::unordered_set<std::size_t, Hash, IsSame> _table;
};

/// Follows the structure of a text and has the parser judge each string, number and word alone, so that the first
/// fault is found with its place and its path in one pass. A finder that builds makes the value as it goes, and keeps
/// the text of a number that the parser finds too large; to one that only checks, such a number is a fault.
template <bool kIsBuilding>
class FaultFinder {
public:
    using Value = std::conditional_t<kIsBuilding, Json, Unbuilt>;

    explicit FaultFinder(std::string_view text, Json::Repeats repeats = Json::Repeats::LastCounts)
        : _text(text), _repeats(repeats) {}

    /// Throws the first fault, or returns the value when there is none.
    Value Run() {
        Value value = ReadValue(0);
        SkipSpace();
        if (_position != _text.size())
            Fail("unexpected text after the value");
        return value;
    }

private:
    Value ReadValue(int depth) {
        const char first = Peek();
        if (first == '"')
            return Build(ReadString());
        if (first != '{' && first != '[')
            return ReadWord();
        if (depth == Json::kMaxDepth)
            Fail("values nest too deeply");
        ++_position;
        return first == '{' ? ReadMembers(depth + 1) : ReadElements(depth + 1);
    }

    Value ReadElements(int depth) {
        Value elements = Empty<Json::Kind::Array>();
        if (Accept(']'))
            return elements;
        const std::size_t pathLength = _path.size();
        std::size_t index = 0;
        do {
            _path += Format("[{}]", index++);
            Value element = ReadValue(depth);
            if constexpr (kIsBuilding)
                elements.Add(std::move(element));
            _path.resize(pathLength);
        } while (Accept(','));
        Close(']');
        return elements;
    }

    Value ReadMembers(int depth) {
        Value members = Empty<Json::Kind::Object>();
        if (Accept('}'))
            return members;
        const std::size_t pathLength = _path.size();
        [[maybe_unused]] auto places = Places(members);
        do {
            std::string name = ReadName();
            _path += '.';
            _path += name;
            if constexpr (kIsBuilding) {
                // Refused at its name, before its value is read, as parsing refuses it: both name the same member
                // first. One that may be repeated keeps its first place and takes the last value.
                const std::optional<std::size_t> repeated = places.Find(name);
                if (repeated && _repeats == Json::Repeats::Refused)
                    throw JsonSyntaxError("the member is repeated", _path);
                Json value = ReadValue(depth);
                if (repeated)
                    members.AsObject()[*repeated].value = std::move(value);
                else
                    places.Add(std::move(name), std::move(value));
            } else {
                ReadValue(depth);
            }
            _path.resize(pathLength);
        } while (Accept(','));
        Close('}');
        return members;
    }

    /// As the parser reads it, so that the path names the member as the value does.
    std::string ReadName() {
        if (Peek() != '"')
            Fail("expected a member name");
        std::string name(ReadString().get_string().value_unsafe());
        if (!Accept(':'))
            Fail("expected ':'");
        return name;
    }

    simdjson::dom::element ReadString() {
        std::size_t end = _position + 1;
        while (end < _text.size() && _text[end] != '"')
            end += _text[end] == '\\' ? 2 : 1;
        if (end >= _text.size())
            Fail("the text ends inside the string");
        simdjson::dom::element element;
        if (!Judge(end + 1, element))
            Fail("a line break, a bad escape or bad UTF-8 in the string");
        return element;
    }

    Value ReadWord() {
        const std::size_t end = std::min(_text.find_first_of(" \t\r\n,:[]{}\"", _position), _text.size());
        if (simdjson::dom::element element; Judge(end, element))
            return Build(element);
        const std::string_view literal = _text.substr(_position, end - _position);
        if (!IsNumber(literal))
            Fail("expected a value");
        if constexpr (kIsBuilding) {
            _position = end;
            return Json::LargeNumber(literal);
        } else {
            Fail("the number is too large to be read");
        }
    }

    /// Has the parser read the text from here to `end` alone, and steps past it when it could.
    bool Judge(std::size_t end, simdjson::dom::element& element) {
        if (_parser.parse(_text.data() + _position, end - _position).get(element) != simdjson::SUCCESS)
            return false;
        _position = end;
        return true;
    }

    static auto Places(Value& members) {
        if constexpr (kIsBuilding)
            return MemberPlaces(members.AsObject());
        else
            return Unbuilt();
    }

    template <Json::Kind kKind>
    static Value Empty() {
        if constexpr (!kIsBuilding)
            return {};
        else if constexpr (kKind == Json::Kind::Array)
            return Json::Array();
        else
            return Json::Object();
    }

    static Value Build(simdjson::dom::element element) {
        if constexpr (kIsBuilding) {
            switch (element.type()) {
            case simdjson::dom::element_type::INT64: return element.get_int64().value_unsafe();
            case simdjson::dom::element_type::UINT64: return element.get_uint64().value_unsafe();
            case simdjson::dom::element_type::DOUBLE: return element.get_double().value_unsafe();
            case simdjson::dom::element_type::STRING: return element.get_string().value_unsafe();
            case simdjson::dom::element_type::BOOL: return element.get_bool().value_unsafe();
            default: return nullptr;
            }
        } else {
            return {};
        }
    }

    void Close(char closer) {
        if (!Accept(closer))
            Fail(Format("expected ',' or '{}'", closer));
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
    Json::Repeats _repeats;
    std::size_t _position = 0;
    std::string _path = "$";
    simdjson::dom::parser _parser;
};

} // namespace

JsonSyntaxError Diagnose(std::string_view text) {
    try {
        FaultFinder<false>(text).Run();
    } catch (const JsonSyntaxError& fault) {
        return fault;
    }
    // The parser refused what the finder cannot see.
    return JsonSyntaxError("the text is not JSON", "$");
}

Json ParseRefused(std::string_view text, Json::Repeats repeats) {
    return FaultFinder<true>(text, repeats).Run();
}

std::size_t MultibyteLength(std::string_view text) {
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    return length <= text.size() && simdjson::validate_utf8(text.data(), length) ? length : 0;
}

} // namespace Engine::JsonSyntax
