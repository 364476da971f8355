#pragma once

#include "engine/core/Exception.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class ForeignObject;

/// A class, method or field that the other side does not have, or a value of another type than the one asked for.
struct ForeignError : Exception {
    using Exception::Exception;
};

/// What crosses to or from the platform's own language, Java on a phone: nothing, a boolean, an integer, a string, an
/// array of strings, or an object. Copies share the object. Whatever fails throws `ForeignError`.
class ForeignValue {
public:
    ForeignValue() = default;
    ForeignValue(std::nullptr_t) {}
    template <std::same_as<bool> T>
    ForeignValue(T value) : _value(value) {}
    template <std::signed_integral T>
    ForeignValue(T value) : _value(std::int64_t{value}) {}
    /// An enumerator crosses as its number.
    template <class E>
        requires std::is_enum_v<E>
    ForeignValue(E value) : _value(static_cast<std::int64_t>(value)) {}
    ForeignValue(const char* text) : _value(std::string(text)) {}
    ForeignValue(std::string text) : _value(std::move(text)) {}
    ForeignValue(std::optional<std::string> text);
    ForeignValue(std::vector<std::string> texts) : _value(std::move(texts)) {}
    explicit ForeignValue(std::shared_ptr<const ForeignObject> object);

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    /// Null reads as the empty string.
    const std::string& AsString() const;
    std::optional<std::string> AsOptionalString() const;
    const std::vector<std::string>& AsStringArray() const;
    /// The elements of a list object, through its `size` and `get`. Null reads as an empty list.
    std::vector<ForeignValue> AsList() const;

    ForeignValue Field(std::string_view name) const;
    ForeignValue Invoke(std::string_view method, const std::vector<ForeignValue>& arguments) const;
    template <class... Args>
    ForeignValue Call(std::string_view method, Args&&... arguments) const {
        return Invoke(method, {ForeignValue(std::forward<Args>(arguments))...});
    }

    /// The text as the other side writes it: "null", "true", "7", or an object's `toString`.
    std::string ToString() const;

private:
    using ObjectPointer = std::shared_ptr<const ForeignObject>;

    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, std::string, std::vector<std::string>, ObjectPointer> _value;
};

using ForeignArguments = std::vector<ForeignValue>;

/// An object as the other side sees it. Any thread may use it.
class ForeignObject {
public:
    virtual ~ForeignObject() = default;

    virtual ForeignValue Field(std::string_view name) const = 0;
    virtual ForeignValue Invoke(std::string_view method, const ForeignArguments& arguments) const = 0;
};

/// The way to the other side's classes: the native interface on a phone, a stand-in elsewhere.
class ForeignRuntime : public Object {
    REFLECTED(ForeignRuntime, Object);

public:
    virtual ForeignValue Construct(std::string_view className, const ForeignArguments& arguments) = 0;
    virtual ForeignValue StaticField(std::string_view className, std::string_view name) = 0;
    /// A static method. A runtime without them throws `ForeignError`.
    virtual ForeignValue InvokeStatic(std::string_view className, std::string_view method,
                                      const ForeignArguments& arguments);
};

namespace Foreign {

/// The class that hosts the engine on Android. Its static field "currentActivity" is the activity.
inline constexpr std::string_view kPlayerClass = "com.brindle.engine.Player";

/// These three are for the main thread. `Install` keeps `runtime` until shutdown; call it before `Frame::Start`.
void Install(Shared<ForeignRuntime> runtime);
bool isInstalled();
/// Throws `ForeignError` when none is installed.
ForeignRuntime& runtime();

using Method = std::function<ForeignValue(const ForeignArguments&)>;
using Fields = std::vector<std::pair<std::string, ForeignValue>>;
using Methods = std::vector<std::pair<std::string, Method>>;
using Handlers = std::vector<std::pair<std::string, std::function<void(const ForeignValue&)>>>;

/// An object that lives on this side. Unless it has a `toString`, its text is its class's name.
ForeignValue MakeObject(std::string className, Fields fields, Methods methods = {});

/// An implementation of a callback interface whose methods take one argument. The other side chooses the thread.
ForeignValue MakeProxy(std::string interfaceName, const Handlers& handlers);

} // namespace Foreign
} // namespace Engine
