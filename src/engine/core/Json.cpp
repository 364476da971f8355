/*
 * Stores a JSON value as one variant and converts it on request. Numbers have four forms: signed,
 * unsigned above the signed range, double, and plain text for what fits none of them; `kind` folds
 * these into integer and float. The typed readers handle the number forms themselves and leave a
 * wrong kind to `Expect`, which throws. Look-ups return a null value or null pointer instead,
 * while `Add` and `Set` turn a null value into a container.
 */
#include "engine/core/Json.h"

#include "engine/core/Format.h"
#include "engine/core/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// One null that lasts for the whole run, so that the look-up operators can return a reference when
// nothing is found.
const Json& NullValue() {
    static const Json null;
    return null;
}

// Goes through the shortest text that gives the same float. Widened directly, 0.1f would become
// 0.10000000149011612; through "0.1" it becomes the double 0.1.
double WidenByDigits(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double wide = value;
    std::from_chars(digits, end, wide);
    return wide;
}

[[noreturn]] void ThrowOutOfRange(const Json& number, std::string_view range) {
    throw JsonError(Format("{} is out of range for {}", number.ToString(), range));
}

template <class T>
std::string FloatRange(std::string_view name) {
    // `lowest` is the most negative value; `min` would be the smallest positive one.
    return Format("a {}, from {} to {}", name, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

} // namespace

// The message gives only the place; a handler that wants the path must read the field.
JsonSyntaxError::JsonSyntaxError(const std::string& reason, std::string path, int line, int column)
    : JsonError(Format("{} at line {}, column {}", reason, line, column)),
      path(std::move(path)),
      line(line),
      column(column) {}

// Line and column 0 mean that there is no place, since real ones count from 1.
JsonSyntaxError::JsonSyntaxError(const std::string& reason, std::string path)
    : JsonError(reason), path(std::move(path)), line(0), column(0) {}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : _value(WidenByDigits(value)) {}
Json::Json(double value) : _value(value) {}
// `text` must not be null.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Storage&& value) : _value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own before the old content goes, so a value may be assigned from a
// part of itself, as in `json = json["child"]`.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

// For 8 bits this gives 0 to 255, or -128 to 127. 64 bits take the limits from the library,
// because shifting a 64-bit one by 64 is undefined. The low end is written `-high - 1` as its
// positive counterpart would overflow.
std::string IntegerRange(int bits, bool isSigned) {
    if (!isSigned)
        return Format("an unsigned {}-bit integer, from 0 to {}", bits,
                      bits >= 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1);
    const std::int64_t high =
        bits >= 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << (bits - 1)) - 1;
    return Format("a {}-bit integer, from {} to {}", bits, -high - 1, high);
}

Json Json::LargeNumber(std::string_view text) {
    return Json(Storage(Large{std::string(text)}));
}

// Whatever fits the signed form is stored there, so 7u and 7 are held alike. Equality relies on
// this: a signed and an unsigned form can't hold the same number.
Json Json::FromUnsigned(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Json(static_cast<std::int64_t>(value)) : Json(Storage(value));
}

Json Json::Array(Elements elements) {
    return Json(Storage(std::move(elements)));
}

Json Json::Object(Members members) {
    return Json(Storage(std::move(members)));
}

Json Json::Object() {
    return Object(Members());
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // Catches every `JsonError`, so a text too long for the parser also gives none; other
        // exceptions pass through.
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json::Kind Json::kind() const {
    // A number kept as text is judged by its spelling: "1e999" is a float, and a whole number of
    // thirty digits is an integer.
    if (const auto* large = std::get_if<Large>(&_value))
        return large->text.find_first_of(".eE") == std::string::npos ? Kind::Integer : Kind::Float;
    // The first seven alternatives of `Storage` stand in the order of `Kind`, so the index is the
    // kind. Changing either order breaks this.
    return std::holds_alternative<std::uint64_t>(_value) ? Kind::Integer : static_cast<Kind>(_value.index());
}

std::string_view Json::kindName() const {
    constexpr std::string_view kNames[] = {"null",     "a boolean", "an integer", "a number",
                                           "a string", "an array",  "an object"};
    return kNames[static_cast<int>(kind())];
}

// Matches the stored alternative exactly and converts nothing, so a float such as 1.0 is refused
// where an integer is expected.
template <class T>
const T& Json::Expect(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    throw JsonError(Format("expected {}, found {}", expected, kindName()));
}

bool Json::AsBool() const {
    return Expect<bool>("a boolean");
}

int Json::AsInt() const {
    // Integers beyond the signed 64-bit range stop here, so that the message names the 32-bit
    // range; `AsInt64` would name its own.
    if (isInteger() && !std::holds_alternative<std::int64_t>(_value))
        ThrowOutOfRange(*this, IntegerRange(32, true));
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        ThrowOutOfRange(*this, IntegerRange(32, true));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (isInteger() && !std::holds_alternative<std::int64_t>(_value))
        ThrowOutOfRange(*this, IntegerRange(64, true));
    return Expect<std::int64_t>("an integer");
}

std::uint64_t Json::AsUInt64() const {
    if (const auto* large = std::get_if<std::uint64_t>(&_value))
        return *large;
    if (const auto* value = std::get_if<std::int64_t>(&_value); value && *value >= 0)
        return static_cast<std::uint64_t>(*value);
    // Left are the integers that do not fit, such as -1 or one kept as text. For any other kind
    // `Expect` below throws.
    if (isInteger())
        ThrowOutOfRange(*this, IntegerRange(64, false));
    return Expect<std::uint64_t>("an integer");
}

float Json::AsFloat() const {
    const double value = AsDouble(true);
    const auto narrow = static_cast<float>(value);
    // A finite double such as 1e39 that turns infinite has missed the range of a float; one that
    // was already infinite passes.
    if (std::isinf(narrow) && !std::isinf(value))
        ThrowOutOfRange(*this, FloatRange<float>("float"));
    return narrow;
}

double Json::AsDouble() const {
    return AsDouble(false);
}

// Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992. `isForFloat`
// changes only the range named in the message.
double Json::AsDouble(bool isForFloat) const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return static_cast<double>(*integer);
    if (const auto* large = std::get_if<std::uint64_t>(&_value))
        return static_cast<double>(*large);
    if (const auto* large = std::get_if<Large>(&_value)) {
        const std::string& text = large->text;
        double value = 0;
        // A whole number of thirty digits is read here, rounded; "1e999" exceeds every double and
        // throws.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
            ThrowOutOfRange(*this, isForFloat ? FloatRange<float>("float") : FloatRange<double>("double"));
        return value;
    }
    return Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a string");
}

const Json::Elements& Json::AsArray() const {
    return Expect<Elements>("an array");
}

Json::Elements& Json::AsArray() {
    // This overload runs on a `Json` that is not const, so the cast only takes off what `as_const`
    // put on.
    return const_cast<Elements&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

std::size_t Json::size() const {
    if (isArray())
        return AsArray().size();
    return isObject() ? AsObject().size() : 0;
}

// Does not throw, so look-ups can be chained: `json["a"][3]["b"]` is null if any step is absent.
// `Find` tells an absent member from one that is null.
const Json& Json::operator[](std::size_t index) const {
    return isArray() && index < size() ? AsArray()[index] : NullValue();
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = Find(name);
    return member ? *member : NullValue();
}

// The pointer leads into the member list; adding or removing members can leave it dangling.
const Json* Json::Find(std::string_view name) const {
    const auto* members = std::get_if<Members>(&_value);
    if (!members)
        return nullptr;
    const auto found = std::ranges::find(*members, name, &Member::name);
    return found == members->end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

// Kinds other than null and array throw in `AsArray`. The reference holds until a later `Add`
// makes the array grow.
Json& Json::Add(Json element) {
    if (isNull())
        _value = Elements();
    return AsArray().emplace_back(std::move(element));
}

Json& Json::Set(std::string_view name, Json value) {
    if (isNull())
        _value = Members();
    // A replaced member keeps its place in the order.
    if (Json* member = Find(name))
        return *member = std::move(value);
    return AsObject().emplace_back(std::string(name), std::move(value)).value;
}

bool Json::Remove(std::string_view name) {
    const std::string copy(name); // `name` may point into the member that goes.
    return isObject() && std::erase_if(AsObject(), [&](const Member& member) { return member.name == copy; }) > 0;
}

// The new object follows the order of `names`. A name listed twice is taken once, as it is gone by
// the second time, and a value that is not an object gives an empty one.
Json Json::Take(std::initializer_list<std::string_view> names) {
    Json taken = Object();
    for (const std::string_view name : names) {
        if (Json* value = Find(name)) {
            taken.Set(name, std::move(*value));
            Remove(name);
        }
    }
    return taken;
}

std::string Json::ToString() const {
    return JsonWriter().Write(*this).TakeText();
}

std::string Json::ToPrettyString() const {
    return JsonWriter(JsonWriter::Layout::Pretty).Write(*this).TakeText();
}

bool Json::operator==(const Json& other) const {
    const auto* large = std::get_if<Large>(&_value);
    const auto* otherLarge = std::get_if<Large>(&other._value);
    // Numbers kept as text have no value to compare, so one equals only another with the same
    // text.
    if (large || otherLarge)
        return large && otherLarge && *large == *otherLarge;
    if (kind() != other.kind())
        return isNumber() && other.isNumber() && AsDouble() == other.AsDouble();
    const auto isSame = [&]<class T>(const T& value) {
        // Null when one integer is signed and the other unsigned, which share a kind but cannot be
        // equal.
        const T* otherValue = std::get_if<T>(&other._value);
        if constexpr (std::same_as<T, Members>) {
            // Equal sizes and a match for each member suffice because names within an object
            // differ. The cost grows with the square of the size.
            return value.size() == otherValue->size() && std::ranges::all_of(value, [&](const Member& member) {
                       const Json* match = other.Find(member.name);
                       return match && *match == member.value;
                   });
        } else {
            return otherValue && value == *otherValue;
        }
    };
    return std::visit(isSame, _value);
}

} // namespace Engine
