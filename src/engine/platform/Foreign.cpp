/*
 * Carries values and calls between the engine and the platform's own language without tying
 * callers to a particular runtime. A `ForeignValue` holds one of six kinds, and its typed getters
 * throw `ForeignError` on the wrong one. Field reads and calls on a value go to the
 * `ForeignObject` it shares, which may be a `NativeObject` built here from named fields and
 * functions. The installed runtime is kept in a system, and must be there before
 * `Foreign::runtime` is called.
 */
#include "engine/platform/Foreign.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Frame.h"

#include <algorithm>

namespace Engine {

/// Holds the installed runtime until shutdown.
class ForeignSystem : public System {
    REFLECTED(ForeignSystem, System);

public:
    Shared<ForeignRuntime> runtime;
};

DESCRIBE(ForeignSystem) {}
DESCRIBE(ForeignRuntime) {}

// The default for runtimes that have no static methods; one that has them overrides it.
ForeignValue ForeignRuntime::InvokeStatic(std::string_view className, std::string_view method,
                                          const ForeignArguments&) {
    throw ForeignError(Format("{0}.{1} cannot be called here.", className, method));
}

namespace {

// Searches in order, so the first of two members with the same name wins. The pointer is into
// `members`.
template <class T>
const T* FindNamed(const std::vector<std::pair<std::string, T>>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &std::pair<std::string, T>::first);
    return found == members.end() ? nullptr : &found->second;
}

// The names, fields and methods are set on construction and only read afterwards.
class NativeObject : public ForeignObject {
public:
    NativeObject(std::string className, Foreign::Fields fields, Foreign::Methods methods)
        : _className(std::move(className)), _fields(std::move(fields)), _methods(std::move(methods)) {}

    ForeignValue Field(std::string_view name) const override {
        if (const ForeignValue* field = FindNamed(_fields, name))
            return *field;
        throw ForeignError(Format("{0} has no field {1}.", _className, name));
    }

    ForeignValue Invoke(std::string_view name, const ForeignArguments& arguments) const override {
        if (const Foreign::Method* method = FindNamed(_methods, name))
            return (*method)(arguments);
        // Reached only when the methods have no `toString` of their own.
        if (name == "toString")
            return _className;
        throw ForeignError(Format("{0} has no method {1}.", _className, name));
    }

private:
    std::string _className;
    Foreign::Fields _fields;
    Foreign::Methods _methods;
};

} // namespace

ForeignValue::ForeignValue(std::optional<std::string> text) {
    if (text)
        _value = std::move(*text);
}

ForeignValue::ForeignValue(ObjectPointer object) {
    // A null pointer is stored as null, not as an object, so `Field` and `Invoke` report it as a
    // wrong kind instead of following it.
    if (object)
        _value = std::move(object);
}

template <class T>
const T& ForeignValue::Expect(std::string_view expected) const {
    // Must keep the order of the alternatives of `_value`, whose index picks the name. Asking the
    // integer 7 for a boolean gives "Expected a boolean, but found an integer."
    constexpr std::string_view kKinds[] = {"null", "a boolean", "an integer", "a string", "an array", "an object"};
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    throw ForeignError(Format("Expected {0}, but found {1}.", expected, kKinds[_value.index()]));
}

bool ForeignValue::AsBool() const {
    return Expect<bool>("a boolean");
}

int ForeignValue::AsInt() const {
    const std::int64_t value = AsInt64();
    // 2147483647 passes, while 2147483648 throws rather than being cut to 32 bits.
    if (!std::in_range<int>(value))
        throw ForeignError(Format("{0} does not fit 32 bits.", value));
    return static_cast<int>(value);
}

std::int64_t ForeignValue::AsInt64() const {
    return Expect<std::int64_t>("an integer");
}

const std::string& ForeignValue::AsString() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string empty;
    return isNull() ? empty : Expect<std::string>("a string");
}

std::optional<std::string> ForeignValue::AsOptionalString() const {
    // Keeps null apart from an empty string, which `AsString` alone would not.
    return isNull() ? std::nullopt : std::optional(AsString());
}

const std::vector<std::string>& ForeignValue::AsStringArray() const {
    return Expect<std::vector<std::string>>("an array");
}

std::vector<ForeignValue> ForeignValue::AsList() const {
    std::vector<ForeignValue> elements;
    // The size is asked for once, and each element then takes a call of its own, so the list
    // should not change meanwhile.
    const int size = isNull() ? 0 : Call("size").AsInt();
    for (int i = 0; i < size; ++i)
        elements.push_back(Call("get", i));
    return elements;
}

ForeignValue ForeignValue::Field(std::string_view name) const {
    return Expect<ObjectPointer>("an object")->Field(name);
}

ForeignValue ForeignValue::Invoke(std::string_view method, const ForeignArguments& arguments) const {
    return Expect<ObjectPointer>("an object")->Invoke(method, arguments);
}

std::string ForeignValue::ToString() const {
    if (isNull())
        return "null";
    if (const auto* flag = std::get_if<bool>(&_value))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<std::int64_t>(&_value))
        return ToText(*number);
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    if (const auto* texts = std::get_if<std::vector<std::string>>(&_value))
        return Format("[{0}]", Strings::Join(*texts, ", "));
    // Only an object is left by now. A `toString` that answers null gives an empty text.
    return Call("toString").AsString();
}

void Foreign::Install(Shared<ForeignRuntime> runtime) {
    GetSystem<ForeignSystem>().runtime = std::move(runtime);
}

bool Foreign::isInstalled() {
    const ForeignSystem* system = FindSystem<ForeignSystem>();
    // A system that holds no runtime counts as not installed.
    return system && system->runtime;
}

ForeignRuntime& Foreign::runtime() {
    if (!isInstalled())
        throw ForeignError("No foreign runtime is installed.");
    return *FindSystem<ForeignSystem>()->runtime;
}

ForeignValue Foreign::MakeObject(std::string className, Fields fields, Methods methods) {
    return ForeignValue(std::make_shared<NativeObject>(std::move(className), std::move(fields), std::move(methods)));
}

ForeignValue Foreign::MakeProxy(std::string interfaceName, const Handlers& handlers) {
    Methods methods;
    for (const auto& [name, handler] : handlers) {
        // The handler is captured by copy, so the proxy may outlive `handlers`. It gets the first
        // argument, further ones are ignored, and the other side gets null back.
        methods.emplace_back(name, [handler](const ForeignArguments& arguments) {
            handler(arguments.at(0));
            return ForeignValue();
        });
    }
    return MakeObject(std::move(interfaceName), {}, std::move(methods));
}

} // namespace Engine
