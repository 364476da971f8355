/*
 * Turns JSON text into values or tokens on top of simdjson's parsed document. `ParseDocument`
 * reads the whole text first; then either `ToValue` copies the tree into a `Json`, or `JsonReader`
 * walks it with a stack of open arrays and objects. `ReadValue` joins the two by converting the
 * value that the walk stands on. Elements, keys and strings point into the parser's memory, so the
 * parser must outlive them, while a finished `Json` holds copies.
 */
#include "engine/core/JsonReader.h"

#include "engine/core/Format.h"
#include "engine/core/JsonSyntax.h"

#include <simdjson.h>

#include <unordered_map>

namespace Engine {
namespace {

namespace dom = simdjson::dom;

/// Thrown where an object repeats a member that may not be repeated; each level on the way out puts its own step in
/// front of the path.
struct RepeatedMember {
    // Grows from the inside out. For a repeated `name` in the third child it is ".name", then
    // "[2].name", then ".children[2].name"; `ToValue` adds the "$".
    std::string path;
};

Json ToJson(dom::element element, Json::Repeats repeats);

/// Gives the step to a repeated member that is found inside the value; it is only written out then.
template <class Step, class Read>
Json Within(Step step, Read read) {
    try {
        return read();
    } catch (RepeatedMember& repeated) {
        // Caught by reference, so the bare `throw` passes on the same object with its longer path.
        repeated.path.insert(0, step());
        throw;
    }
}

Json ArrayToJson(dom::array array, Json::Repeats repeats) {
    Json::Elements elements;
    elements.reserve(array.size());
    for (const dom::element element : array) {
        // The element is added only after it is read, so `elements.size()` is still its index when
        // the step is written.
        if (repeats == Json::Repeats::Refused)
            elements.push_back(
                Within([&] { return Format("[{0}]", elements.size()); }, [&] { return ToJson(element, repeats); }));
        else
            elements.push_back(ToJson(element, repeats));
    }
    return Json::Array(std::move(elements));
}

Json MemberToJson(std::string_view name, dom::element value, Json::Repeats repeats) {
    // Nothing is thrown for repeats in this mode, so no step is needed.
    if (repeats == Json::Repeats::LastCounts)
        return ToJson(value, repeats);
    return Within([&] { return Format(".{0}", name); }, [&] { return ToJson(value, repeats); });
}

// A repeated member keeps its first place and takes its last value: {"a":1,"b":2,"a":3} becomes a
// 3, b 2. Small objects search the members directly; larger ones keep a table of names, since a
// search for each member would take quadratic time.
Json ObjectToJson(dom::object object, Json::Repeats repeats) {
    Json json = Json::Object();
    Json::Members& members = json.AsObject();
    members.reserve(object.size());
    if (object.size() <= JsonSyntax::kSmallObject) {
        for (const auto [name, value] : object) {
            if (repeats == Json::Repeats::Refused && json.Find(name))
                throw RepeatedMember{Format(".{0}", name)};
            json.Set(name, MemberToJson(name, value, repeats));
        }
        return json;
    }
    std::unordered_map<std::string_view, std::size_t> places(object.size());
    for (const auto [name, value] : object) {
        // `members.size()` is the index that a new member gets just below. The keys view the
        // parser's strings, not the members, so moving members cannot harm them.
        const auto [place, isNew] = places.try_emplace(name, members.size());
        if (isNew)
            members.emplace_back(std::string(name));
        else if (repeats == Json::Repeats::Refused)
            throw RepeatedMember{Format(".{0}", name)};
        members[place->second].value = MemberToJson(name, value, repeats);
    }
    return json;
}

// The switch has settled the type before each `value_unsafe`, which skips the error check. The
// recursion goes no deeper than the nesting that the parser accepted.
Json ToJson(dom::element element, Json::Repeats repeats) {
    switch (element.type()) {
    case dom::element_type::ARRAY: return ArrayToJson(element.get_array().value_unsafe(), repeats);
    case dom::element_type::OBJECT: return ObjectToJson(element.get_object().value_unsafe(), repeats);
    case dom::element_type::INT64: return element.get_int64().value_unsafe();
    case dom::element_type::UINT64: return element.get_uint64().value_unsafe();
    case dom::element_type::DOUBLE: return element.get_double().value_unsafe();
    case dom::element_type::STRING: return element.get_string().value_unsafe();
    case dom::element_type::BOOL: return element.get_bool().value_unsafe();
    case dom::element_type::NULL_VALUE: break;
    }
    return nullptr;
}

/// Throws `JsonSyntaxError` for a refused repeated member.
Json ToValue(dom::element element, Json::Repeats repeats) {
    try {
        return ToJson(element, repeats);
    } catch (const RepeatedMember& repeated) {
        // The path starts at the value being converted, so after `ReadValue` the "$" is that value
        // and not the root of the text.
        throw JsonSyntaxError("the member is repeated", "$" + repeated.path);
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

/// Has the parser read the text into `document`; false where it refuses it, which it does with an empty text.
bool ParseDocument(dom::parser& parser, std::string_view text, dom::element& document) {
    if (text.empty())
        return false;
    // The parser counts the document itself as a level.
    if (parser.allocate(text.size(), Json::kMaxDepth + 1) != simdjson::SUCCESS)
        throw JsonError("the text is too long");
    // `document` refers to memory of `parser`, so it is valid only while the parser lives and
    // reads no other text.
    return parser.parse(text.data(), text.size()).get(document) == simdjson::SUCCESS;
}

} // namespace

// The names must follow the order of `JsonToken`, whose number is the index.
std::string_view ToString(JsonToken token) {
    constexpr std::string_view kNames[] = {"None",     "StartObject",  "EndObject", "StartArray",
                                           "EndArray", "PropertyName", "Integer",   "Float",
                                           "String",   "Boolean",      "Null"};
    return kNames[static_cast<int>(token)];
}

// The state of the walk, kept beside the parser that its elements and iterators point into.
struct JsonReader::Document {
    /// An array or an object that the reader is inside of.
    struct Level {
        // Chooses which pair of iterators is in use; the other stays empty. The one in use stands
        // at the next child to read.
        bool isObject = false;
        dom::array::iterator element{}, elementsEnd{};
        dom::object::iterator member{}, membersEnd{};
    };

    JsonToken Enter(dom::element element);

    dom::parser parser;
    dom::element current;
    // The innermost level is last.
    std::vector<Level> levels;
    // Tells the start from the end, as `levels` is empty at both.
    bool isStarted = false;
};

// Makes `element` the current one and gives its token. An array or object also opens a level at
// its first child, yet stays current itself, so that `ReadValue` can convert it whole.
JsonToken JsonReader::Document::Enter(dom::element element) {
    current = element;
    switch (element.type()) {
    case dom::element_type::ARRAY: {
        const dom::array array = element.get_array().value_unsafe();
        levels.push_back({.element = array.begin(), .elementsEnd = array.end()});
        return JsonToken::StartArray;
    }
    case dom::element_type::OBJECT: {
        const dom::object object = element.get_object().value_unsafe();
        levels.push_back({.isObject = true, .member = object.begin(), .membersEnd = object.end()});
        return JsonToken::StartObject;
    }
    case dom::element_type::INT64:
    case dom::element_type::UINT64: return JsonToken::Integer;
    case dom::element_type::DOUBLE: return JsonToken::Float;
    case dom::element_type::STRING: return JsonToken::String;
    case dom::element_type::BOOL: return JsonToken::Boolean;
    case dom::element_type::NULL_VALUE: break;
    }
    return JsonToken::Null;
}

JsonReader::JsonReader(std::string_view text) : _document(std::make_unique<Document>()) {
    text = WithoutByteOrderMark(text);
    if (!ParseDocument(_document->parser, text, _document->current))
        throw JsonSyntax::Diagnose(text);
}

JsonReader::~JsonReader() = default;

JsonToken JsonReader::Next() {
    // Cleared before `Advance`, which sets it for a property name.
    _text = {};
    _token = Advance();
    if (_token == JsonToken::String)
        _text = _document->current.get_string().value_unsafe();
    return _token;
}

// Depends on `_token` still being the previous token; `Next` replaces it only afterwards.
// {"a":[1]} gives StartObject, PropertyName, StartArray, Integer, EndArray, EndObject, and from
// then on None.
JsonToken JsonReader::Advance() {
    Document& document = *_document;
    if (!std::exchange(document.isStarted, true))
        return document.Enter(document.current);
    if (document.levels.empty())
        return JsonToken::None;

    Document::Level& level = document.levels.back();
    // The name left the iterator on its member, so the value is taken from there. The step forward
    // happens before `Enter` runs, because a push there may move the levels and leave `level`
    // dangling.
    if (_token == JsonToken::PropertyName)
        return document.Enter((level.member++).value());
    if (level.isObject && level.member != level.membersEnd) {
        _text = level.member.key();
        return JsonToken::PropertyName;
    }
    if (!level.isObject && level.element != level.elementsEnd)
        return document.Enter(*level.element++);

    // Worked out before the pop, which destroys what `level` refers to.
    const JsonToken end = level.isObject ? JsonToken::EndObject : JsonToken::EndArray;
    document.levels.pop_back();
    return end;
}

// Leaves the reader on the value's last token, so `Next` goes on with what follows it. After a
// property name `Next` must come first. A plain value can be read again, but an array or object
// cannot, since its token is then an end.
Json JsonReader::ReadValue(Json::Repeats repeats) {
    switch (_token) {
    case JsonToken::None:
    case JsonToken::EndObject:
    case JsonToken::EndArray:
    case JsonToken::PropertyName: throw JsonError(Format("expected a value, found {}", ToString(_token)));
    case JsonToken::StartObject:
    case JsonToken::StartArray:
        _token = _token == JsonToken::StartObject ? JsonToken::EndObject : JsonToken::EndArray;
        // The level is closed before the conversion, so the reader is past the value even when a
        // repeated member throws.
        _document->levels.pop_back();
        break;
    default: break;
    }
    return ToValue(_document->current, repeats);
}

// Beside the token reader, since it builds its value from the parser's document as `ReadValue` does.
Json Json::Parse(std::string_view text, Repeats repeats) {
    text = WithoutByteOrderMark(text);
    dom::parser parser;
    dom::element document;
    if (!ParseDocument(parser, text, document))
        // Perhaps only a number is too large for the parser; then only the field that it is read into can refuse it.
        return JsonSyntax::ParseRefused(text, repeats);
    // The result copies all it needs, so the parser may end with this call.
    return ToValue(document, repeats);
}

} // namespace Engine
