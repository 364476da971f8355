#pragma once

#include "engine/core/Exception.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Text that is not JSON, or a value of another kind than the one asked for.
class JsonError : public Exception {
public:
    using Exception::Exception;
};

/// Text that is not JSON, with the place where it stops being JSON.
class JsonSyntaxError : public JsonError {
public:
    JsonSyntaxError(const std::string& reason, std::string path, int line, int column);
    /// For a fault that has no one place in the text.
    JsonSyntaxError(const std::string& reason, std::string path);

    /// The value that was being read, as in "$.children[2].name".
    std::string path;
    /// Both count from 1; the column counts bytes.
    int line;
    int column;
};

/// A JSON value. Objects keep their members in order, and integers are exact to 64 bits. A number that is too large
/// for those or for a double keeps its text: every reader of a number finds it out of range, unless it is a whole
/// number and a double is asked for. Values share nothing, so each thread may work on its own.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
    struct Member;
    using Elements = std::vector<Json>;
    using Members = std::vector<Member>;

    /// How deep arrays and objects may nest in a text.
    static constexpr int kMaxDepth = 256;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(Storage(value)) {}
    template <std::signed_integral T>
    Json(T value) : Json(Storage(std::int64_t{value})) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(FromUnsigned(value)) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// `Json::Array({1, "two"})`
    static Json Array(Elements elements = {});
    /// `Json::Object({{"id", 7}, {"name", "Fern"}})`. The names must differ.
    static Json Object(Members members);
    static Json Object();

    /// What parsing does with an object that names a member twice.
    enum class Repeats { LastCounts, Refused };

    /// Throws `JsonSyntaxError`, also for a repeated member when those are refused.
    static Json Parse(std::string_view text, Repeats repeats = Repeats::LastCounts);
    static std::optional<Json> TryParse(std::string_view text);

    Kind kind() const;
    /// The kind as messages give it: "null", "a string", "an object".
    std::string_view kindName() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInteger() const { return kind() == Kind::Integer; }
    bool isNumber() const { return isInteger() || kind() == Kind::Float; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    /// A number that the text gave and that no 64-bit number holds.
    static Json LargeNumber(std::string_view text);

    /// Each throws `JsonError` when the value is of another kind or does not fit, with the range that it missed. Any
    /// number reads as a float.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Elements& AsArray() const;
    Elements& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The number of elements or members; 0 for the other kinds.
    std::size_t size() const;
    /// The element, or a null value when there is none.
    const Json& operator[](std::size_t index) const;
    /// The member, or a null value when there is none. Look-ups by name are linear.
    const Json& operator[](std::string_view name) const;
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Appends an element and returns it. A null value becomes an array first.
    Json& Add(Json element);
    /// Replaces or appends a member and returns it. A null value becomes an object first.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);
    /// Moves those of the named members that this object has into a new one.
    Json Take(std::initializer_list<std::string_view> names);

    /// The text without any white space.
    std::string ToString() const;
    /// The text with one value a line, indented by two spaces.
    std::string ToPrettyString() const;

    /// Numbers compare by value, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    friend class JsonWriter;

    struct Large {
        std::string text;
        bool operator==(const Large&) const = default;
    };
    /// The unsigned form holds only what the signed one cannot.
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, Elements, Members, std::uint64_t, Large>;

    explicit Json(Storage&& value);
    static Json FromUnsigned(std::uint64_t value);
    template <class T>
    const T& Expect(std::string_view expected) const;
    /// A number beyond every double is out of the range of the type asked for.
    double AsDouble(bool isForFloat) const;

    Storage _value;
};

/// What a number that is out of range missed, as in "a 32-bit integer, from -2147483648 to 2147483647".
std::string IntegerRange(int bits, bool isSigned);

struct Json::Member {
    std::string name;
    Json value;
};

} // namespace Engine
