/*
 * Builds runtime descriptions of types from pointers to their members. Each type has one
 * `typeEntry`; its `DescribeType` fills in the shape and, for a reflected class, passes a
 * `TypeBuilder` to the class's own `Describe`. Functions of any supported signature are stored as
 * a `Thunk`: the bytes of the pointer, plus a caller that knows the real type and unpacks the
 * arguments. Builder calls such as `Formerly` and `With` act on the member added last, so their
 * order matters. The macros at the end connect a source file's descriptions to these entries.
 */
#pragma once

// Everything that describing a type, or calling `TypeOf`, needs.

#include "engine/core/Exception.h"
#include "engine/core/TypeOperations.h"

#include <bit>
#include <cstring>

namespace Engine {
namespace Detail {

/// The result and parameters of a method, or of a function that may take its object as a first `Self&`.
template <class Self, class Function>
struct Signature;

template <bool TakesObject, class R, class... Params>
struct SignatureOf {
    static constexpr bool kTakesObject = TakesObject;
    // Leaves out the object: a lambda that takes `(T&, int)` has a count of 1.
    static constexpr std::size_t kCount = sizeof...(Params);
    using Result = R;
    using Parameters = TypeList<Params...>;
};

// clang-format off
template <class Self, class R, class C, class... P>
struct Signature<Self, R (C::*)(P...)> : SignatureOf<true, R, P...> {};
// Constness is part of a method's type, so const methods need their own match.
template <class Self, class R, class C, class... P>
struct Signature<Self, R (C::*)(P...) const> : SignatureOf<true, R, P...> {};
template <class Self, class R, class... P>
struct Signature<Self, R (*)(P...)> : SignatureOf<false, R, P...> {};
// More specialized than the plain function above, so it wins when the first parameter is exactly
// `Self&`. A reference to another class, even a base, counts as an ordinary parameter.
template <class Self, class R, class... P>
struct Signature<Self, R (*)(Self&, P...)> : SignatureOf<true, R, P...> {};
template <class Self, class R, class... P>
struct Signature<Self, R (*)(const Self&, P...)> : SignatureOf<true, R, P...> {};
// clang-format on

/// The type that a parameter or result is listed with.
template <class T>
const Type* ListedType() {
    using Plain = std::remove_cvref_t<T>;
    // A void result is listed as null. Text views and C strings are listed as `std::string`, and a
    // pointer by the type it points to.
    if constexpr (std::is_void_v<T>)
        return nullptr;
    else if constexpr (std::is_same_v<Plain, std::string_view> || std::is_same_v<Plain, const char*>)
        return &TypeOf<std::string>();
    else
        return &TypeOf<std::remove_pointer_t<Plain>>();
}

// Gets one argument out of its `Value` in the form that the parameter needs. `decltype(auto)`
// keeps the reference that the second branch returns, so a reference parameter or a
// `std::string_view` refers to what the argument holds. The argument therefore has to outlive the
// call.
template <class Parameter>
decltype(auto) Unpack(const Value& argument) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (Link<Plain> || std::is_pointer_v<Plain> || std::is_same_v<Plain, Value>) {
        return argument.Get<Plain>();
    } else {
        using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        Held* held = argument.As<Held>();
        // A null pointer means that the argument does not hold this type; throwing here keeps the
        // function from being called with it.
        if (!held)
            ThrowInvalidCast(argument.type(), TypeOf<Held>());
        return *held;
    }
}

// Pairs each parameter with the argument at the same index and calls the function in one of three
// ways: on the object, with the object as first argument, or without it. `self` goes unused in the
// last case. Otherwise it must point to a `Self` exactly, since a cast from `void*` adjusts no
// address.
template <class Self, class Function, class... Params, std::size_t... Index>
decltype(auto) Apply(Function function, [[maybe_unused]] void* self, [[maybe_unused]] const Value* arguments,
                     TypeList<Params...>, std::index_sequence<Index...>) {
    if constexpr (std::is_member_pointer_v<Function>)
        return (static_cast<Self*>(self)->*function)(Unpack<Params>(arguments[Index])...);
    else if constexpr (Signature<Self, Function>::kTakesObject)
        return function(*static_cast<Self*>(self), Unpack<Params>(arguments[Index])...);
    else
        return function(Unpack<Params>(arguments[Index])...);
}

template <class Self, class Function>
Thunk MakeThunk(Function function) {
    Thunk thunk;
    // Pointers to functions and to methods differ in size and cannot be turned into `void*`, so
    // the bytes are copied. The buffer has to be large enough for either.
    std::memcpy(thunk.function.data(), &function, sizeof function);
    // Captures nothing: `Self` and `Function` are fixed at compile time, and the pointer comes
    // back out of the thunk. The number of arguments is not checked here, so the caller must pass
    // at least `kCount` of them.
    thunk.call = [](const Thunk& thunk, void* self, std::span<const Value> arguments) {
        using Form = Signature<Self, Function>;
        constexpr typename Form::Parameters kParameters;
        constexpr std::make_index_sequence<Form::kCount> kIndices;
        Function stored;
        std::memcpy(&stored, thunk.function.data(), sizeof stored);
        // A void call cannot be wrapped in a `Value`, so it is made first and a default one is
        // returned.
        if constexpr (std::is_void_v<typename Form::Result>) {
            Apply<Self>(stored, self, arguments.data(), kParameters, kIndices);
            return Value();
        } else {
            return Value(Apply<Self>(stored, self, arguments.data(), kParameters, kIndices));
        }
    };
    return thunk;
}

/// Turns a lambda without captures into a pointer to a function.
template <class Function>
auto AsPointer(Function function) {
    // Unary plus forces the conversion to a function pointer, which exists only for lambdas
    // without captures. Others fail to compile.
    if constexpr (std::is_class_v<Function>)
        return +function;
    else
        return function;
}

} // namespace Detail

/// What a description works with. Names must be string literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Detail::TypeData& data) : _data(data) {}

    /// A private member that is stored and cloned.
    template <class M, class Class>
    TypeBuilder& Field(std::string_view name, M Class::* member) {
        // `Class` may be a base of `T`, because a pointer to an inherited member has the base's
        // type. Passing it to `OffsetOf` converts it, which shifts the offset to where the member
        // lies in `T`.
        _data.AddData(name, MemberKind::Field, TypeOf<M>(), OffsetOf<M>(member), false);
        return *this;
    }

    /// A public member that is stored and cloned. Saves write these after the private ones.
    template <class M, class Class>
    TypeBuilder& PublicField(std::string_view name, M Class::* member) {
        _data.AddData(name, MemberKind::Field, TypeOf<M>(), OffsetOf<M>(member), true);
        return *this;
    }

    /// Something to read by name: a data member (which can be written too), a getter, or a lambda that takes a `T&`.
    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            using M = std::remove_reference_t<decltype(std::declval<T&>().*getter)>;
            // Stored by offset like a field, but under the kind `Property`.
            _data.AddData(name, MemberKind::Property, TypeOf<M>(), OffsetOf<M>(getter), true);
        } else {
            // A getter has no parameters besides the object, so the null list of names is never
            // read.
            AddFunction<0>(name, MemberKind::Property, Detail::AsPointer(getter), nullptr);
        }
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        AddFunction<0>(name, MemberKind::Property, Detail::AsPointer(getter), nullptr);
        // The getter has just created the member, so the setter is attached to the last one.
        _data.declaredMembers.back().setter = Detail::MakeThunk<T>(Detail::AsPointer(setter));
        return *this;
    }

    /// A method, a static function, or a lambda that takes a `T&` first; then the name of each parameter.
    template <class Function, class... Names>
    TypeBuilder& Method(std::string_view name, Function function, Names... parameterNames) {
        const std::array<std::string_view, sizeof...(Names)> names{parameterNames...};
        AddFunction<sizeof...(Names)>(name, MemberKind::Method, Detail::AsPointer(function), names.data());
        return *this;
    }

    /// A name under which the last field was stored before.
    TypeBuilder& Formerly(std::string_view name) {
        // Needs a member to have been added already, as do the other calls that use `back`: on an
        // empty list it is undefined.
        _data.declaredMembers.back().formerNames.push_back(name);
        return *this;
    }

    /// Marks the last member.
    template <class A>
    TypeBuilder& With(A attribute) {
        _data.declaredMembers.back().attributes.Add(Value(std::move(attribute)));
        return *this;
    }

    /// Marks a parameter of the last method.
    template <class A>
    TypeBuilder& WithOnParameter(std::size_t index, A attribute) {
        // The index starts at 0 and skips the object: for a lambda `(T&, int)`, 0 is the `int`.
        _data.declaredMembers.back().parameters.at(index).attributes.Add(Value(std::move(attribute)));
        return *this;
    }

    /// Marks the type itself.
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        _data.attributes.Add(Value(std::move(attribute)));
        return *this;
    }

    /// Replaces the full name, which is the C++ one otherwise. For instances of templates that content names.
    TypeBuilder& Named(std::string fullName) {
        _data.fullName = std::move(fullName);
        return *this;
    }

private:
    // Lets `Access::Describe` reach the bases, the hooks and the data, which descriptions
    // themselves should not touch.
    friend struct Detail::Access;

    /// A pointer to a data member is its offset, in every ABI that we build for.
    template <class M>
    static std::ptrdiff_t OffsetOf(M T::* member) {
        // `bit_cast` compiles only where both types have the same size, so an ABI with a wider
        // representation is rejected at build time.
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    template <std::size_t NameCount, class Function>
    void AddFunction(std::string_view name, MemberKind kind, Function function, const std::string_view* names) {
        using Form = Detail::Signature<T, Function>;
        static_assert(NameCount == Form::kCount, "Give one name for each parameter; a getter has none.");
        // `AddParameters` is not told which member it serves, so it has to follow directly, before
        // another member is added.
        Member& member = _data.AddMember(name, kind, Detail::ListedType<typename Form::Result>());
        member.isStatic = !Form::kTakesObject;
        member.function = Detail::MakeThunk<T>(function);
        AddParameters(typename Form::Parameters{}, names);
    }

    template <class... Params>
    void AddParameters(TypeList<Params...>, const std::string_view* names) {
        const std::array<const Type*, sizeof...(Params)> types{Detail::ListedType<Params>()...};
        _data.AddParameters(types, {names, types.size()});
    }

    // Reached with an empty list of bases. The check refuses a class that derives from `Object`
    // but lists no base.
    void AddBases(TypeList<>) { static_assert(std::is_same_v<T, Object> || !std::is_base_of_v<Object, T>); }

    // Makes the first base the parent if a pointer to its members converts to one of `T`, which a
    // virtual base does not allow; then it counts as an interface, like all the later ones. The
    // parent's offset comes from converting a member pointer at offset 0: if `First` lies 16 bytes
    // into `T`, the result is 16.
    template <class First, class... Rest>
    void AddBases(TypeList<First, Rest...>) {
        static_assert(std::is_base_of_v<First, T> && (std::is_base_of_v<Rest, T> && ...));
        // Only the first entry can become the parent, so a class derived from `Object` must put
        // its `Object` branch there.
        static_assert(std::is_base_of_v<Object, First> == std::is_base_of_v<Object, T>, "List the base class first.");
        if constexpr (std::is_convertible_v<char First::*, char T::*>)
            _data.SetBase(TypeOf<First>(), OffsetOf<char>(std::bit_cast<char First::*>(std::ptrdiff_t{0})));
        else
            _data.interfaces.push_back(&TypeOf<First>());
        (_data.interfaces.push_back(&TypeOf<Rest>()), ...);
    }

    template <class... Families>
    void CollectHooks(TypeList<Families...>) {
        (Hooks<Families>::Collect(*this), ...);
    }

    // Borrowed: a builder lives only while a description is being filled in.
    Detail::TypeData& _data;
};

namespace Detail {

template <class T>
void Access::Describe(TypeBuilder<T>& type) {
    // Bases and hooks go in before the class's own `Describe`, so what that adds comes after them.
    type.AddBases(typename T::ReflectedBases{});
    TypeOperations& operations = type._data.operations;
    // Whether the class has this method is settled at compile time, inherited ones included.
    // Without it the operation keeps the value it had.
    if constexpr (requires(T& self) { self.OnBeforeSerialize(); })
        operations.beforeSerialize = [](void* self) { static_cast<T*>(self)->OnBeforeSerialize(); };
    if constexpr (requires(T& self) { self.OnAfterDeserialize(); })
        operations.afterDeserialize = [](void* self) { static_cast<T*>(self)->OnAfterDeserialize(); };
    if constexpr (requires { typename T::HookFamilies; })
        type.CollectHooks(typename T::HookFamilies{});
    T::Describe(type);
}

template <class T>
void DescribeType(TypeData& data) {
    // Runs for every type, so a type that is not reflected still gets its basic shape.
    DescribeShape<T>(data);
    if constexpr (Access::IsReflected<T>()) {
        TypeBuilder<T> type(data);
        Access::Describe(type);
    }
}

// Constant initialization makes the entry usable before any dynamic initializer runs, whatever the
// order of source files. It holds only the address of the describing function.
template <class T>
constinit inline Type typeEntry{&DescribeType<T>};

// Exists for the side effect of its initializer, which enlists the type.
template <class T>
inline const bool kEnlisted = typeEntry<T>.Enlist();

template <class T>
const Type& RegisteredType() {
    // Taking the address forces this template variable to be instantiated. Without a use, its
    // initializer would not exist and the type would not be enlisted.
    static_cast<void>(&kEnlisted<T>);
    return typeEntry<T>;
}

// `Describe` is a template argument and not a parameter, so the lambda needs no capture.
template <class T, void (*Describe)(TypeBuilder<T>&)>
bool ExtendType() {
    static_cast<void>(RegisteredType<T>());
    return typeEntry<T>.Extend([](TypeData& data) {
        // A type that was opaque by its shape alone counts as a struct once its members are
        // described.
        if (data.kind == TypeKind::Opaque)
            data.kind = TypeKind::Struct;
        TypeBuilder<T> type(data);
        Describe(type);
    });
}

// `names` is the macro's argument list as text, matched to the values by position: for
// `AsyncOperation::Status`, "Running, Succeeded, Failed" goes with 0, 1 and 2.
template <class E>
void DescribeEnum(TypeData& data, std::string_view names, std::initializer_list<E> enumerators) {
    std::vector<std::int64_t> values;
    for (const E enumerator : enumerators)
        values.push_back(static_cast<std::int64_t>(enumerator));
    data.SetEnumEntries(names, values);
}

} // namespace Detail
} // namespace Engine

// Two steps are needed because `##` pastes its operands unexpanded. The outer macro lets
// `__COUNTER__` become a number first, which gives each variable in a source file its own name.
#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Describes a `REFLECTED` class in its source file: `DESCRIBE(Beacon) { type.Field("_light", &Beacon::_light); }`.
#define DESCRIBE(Class)                                                                                                \
    const ::Engine::Type& Class::StaticType() {                                                                        \
        return ::Engine::Detail::RegisteredType<Class>();                                                              \
    }                                                                                                                  \
    void Class::Describe([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)

/// Describes a struct with public members that is not `REFLECTED`, in any one source file.
#define DESCRIBE_VALUE(Struct)                                                                                         \
    static void DescribeValue(::Engine::TypeBuilder<Struct>& type);                                                    \
    [[maybe_unused]] static const bool ENGINE_JOIN(kDescribed, __COUNTER__) =                                          \
        ::Engine::Detail::ExtendType<Struct, &DescribeValue>();                                                        \
    static void DescribeValue([[maybe_unused]] ::Engine::TypeBuilder<Struct>& type)

/// Names an enumeration's members, in any one source file: `DESCRIBE_ENUM(Mood, Calm, Upset);`.
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    [[maybe_unused]] static const bool ENGINE_JOIN(kDescribed, __COUNTER__) =                                          \
        (::Engine::Detail::RegisteredType<Enum>(),                                                                     \
         ::Engine::Detail::typeEntry<Enum>.Extend([](::Engine::Detail::TypeData& data) {                               \
             using enum Enum;                                                                                          \
             ::Engine::Detail::DescribeEnum<Enum>(data, #__VA_ARGS__, {__VA_ARGS__});                                  \
         }))
