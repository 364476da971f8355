#pragma once

#include "engine/core/Member.h"

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

enum class TypeKind {
    Bool,
    Integer,
    Float,
    String,
    Enum,
    /// A value with described members.
    Struct,
    /// `Object` or a subclass.
    Class,
    Interface,
    Ref,
    Own,
    Shared,
    /// A `std::vector` or `std::deque`.
    List,
    /// A `std::optional`: to the list operations, a list of at most one.
    Optional,
    /// An `OrderedMap`.
    Map,
    /// A `Value`.
    Any,
    /// Anything else: it can be held and passed, but not looked into.
    Opaque,
};

struct EnumEntry {
    std::string_view name;
    std::int64_t value = 0;
};

struct TypeLayout {
    std::size_t size = 0;
    bool isSigned = false;
    /// Whether copying its bytes copies it.
    bool isPlain = false;
    bool isAbstract = false;
};

/// What can be done with a type's values, given their addresses. Each is null where the type cannot do it.
struct TypeOperations {
    Object* (*create)() = nullptr;
    void* (*fromObject)(Object* object) = nullptr;

    void (*construct)(void* room) = nullptr;
    void (*destruct)(void* self) = nullptr;
    void (*assign)(void* self, const void* source) = nullptr;
    bool (*equals)(const void* self, const void* other) = nullptr;
    std::string (*toText)(const void* self) = nullptr;

    /// The type's `OnBeforeSerialize()` and `OnAfterDeserialize()`, its own or inherited.
    void (*beforeSerialize)(void* self) = nullptr;
    void (*afterDeserialize)(void* self) = nullptr;

    /// Of a list, an optional or a map.
    std::size_t (*count)(const void* self) = nullptr;
    void (*clear)(void* self) = nullptr;
    /// Of a list or an optional. `append` adds a default-made element and answers it.
    void* (*at)(void* self, std::size_t index) = nullptr;
    void* (*append)(void* self) = nullptr;
    /// Of a map. `insert` answers the value under `key`, adding a default-made one if need be.
    void* (*insert)(void* self, const void* key) = nullptr;
    void (*forEach)(void* self, const std::function<void(const void* key, void* value)>& visit) = nullptr;
};

namespace Detail {

/// What a description fills in, and what is worked out from that.
struct TypeData {
    struct Ancestor {
        const Type* type;
        std::ptrdiff_t offset;
    };

    TypeData(const Type& self) : self(self) {}

    Member& AddMember(std::string_view name, MemberKind kind, const Type* valueType);
    void AddData(std::string_view name, MemberKind kind, const Type& valueType, std::ptrdiff_t offset, bool isPublic);
    void AddParameters(std::span<const Type* const> types, std::span<const std::string_view> names);
    void SetBase(const Type& base, std::ptrdiff_t offset);
    /// `names` is the list of enumerators as it was written, with its commas.
    void SetEnumEntries(std::string_view names, std::span<const std::int64_t> values);

    const Type& self;
    const std::type_info* info = nullptr;
    TypeKind kind = TypeKind::Opaque;
    TypeLayout layout;
    TypeOperations operations;
    std::string fullName;
    std::string name;
    const Type* element = nullptr;
    const Type* key = nullptr;
    const Type* base = nullptr;
    /// From the root down to the type itself.
    std::vector<Ancestor> ancestors;
    std::vector<const Type*> interfaces;
    std::vector<Member> declaredMembers;
    std::vector<const Member*> members;
    std::vector<const Member*> fields;
    std::vector<EnumEntry> enumEntries;
    Attributes attributes;
};

} // namespace Detail

/// An entry of the one type registry, which serves content, saves, cloning, scripts and the debug overlay.
///
/// Every entry is listed before `main`. Its description runs once, on first use, and never changes after that, so any
/// thread may read it.
class Type {
public:
    using Description = void (*)(Detail::TypeData& data);

    constexpr explicit Type(Description describe) : _describe(describe) {}
    Type(const Type&) = delete;

    /// Every registered type, in the order of their full names.
    static std::span<const Type* const> All();
    /// By full name, or by short name when only one type has that. Null when there is none.
    static const Type* Find(std::string_view name);

    /// With dots between namespaces: "Tarn.Beacon".
    const std::string& fullName() const { return data().fullName; }
    /// Without namespaces and outer classes: "Beacon".
    const std::string& name() const { return data().name; }
    std::string ToString() const { return fullName(); }

    TypeKind kind() const { return data().kind; }
    /// Whether it is a `Ref`, `Own` or `Shared`.
    bool isLink() const { return kind() == TypeKind::Ref || kind() == TypeKind::Own || kind() == TypeKind::Shared; }
    bool isAbstract() const { return layout().isAbstract; }
    const TypeLayout& layout() const { return data().layout; }
    const TypeOperations& operations() const { return data().operations; }

    /// What a link points at, a list or optional holds, or a map has as values.
    const Type* element() const { return data().element; }
    /// The type of a map's keys.
    const Type* key() const { return data().key; }

    const Type* base() const { return data().base; }
    /// Those that its own `REFLECTED` lists.
    std::span<const Type* const> interfaces() const { return data().interfaces; }
    /// Whether it is `other`, derives from it or implements it.
    bool IsA(const Type& other) const;
    template <class T>
    bool IsA() const {
        return IsA(TypeOf<T>());
    }
    /// Where `ancestor` lies in it; nothing unless that is the type itself or a base.
    std::optional<std::ptrdiff_t> OffsetOf(const Type& ancestor) const;

    /// A default-made object; empty unless this is a class that can be made so.
    Own<Object> Create() const;

    /// In the order of the description, without inherited ones.
    std::span<const Member> declaredMembers() const { return data().declaredMembers; }
    /// With inherited ones, which come first.
    std::span<const Member* const> members() const { return data().members; }
    /// The stored ones of `members`.
    std::span<const Member* const> fields() const { return data().fields; }
    /// The most derived member of that name, or null.
    const Member* FindMember(std::string_view name) const;
    /// The most derived field that has, or formerly had, that name; or null.
    const Member* FindField(std::string_view name) const;

    /// Its own, without inherited ones.
    const Attributes& attributes() const { return data().attributes; }
    /// Its own `T`, else that of the nearest base that has one, else null.
    template <class T>
    const T* FindAttribute() const {
        return static_cast<const T*>(FindAttribute(TypeOf<T>()));
    }
    const void* FindAttribute(const Type& attributeType) const;

    std::span<const EnumEntry> enumEntries() const { return data().enumEntries; }
    /// The enumerator's name, or the number when there is none.
    std::string EnumText(std::int64_t value) const;
    std::optional<std::int64_t> ParseEnum(std::string_view name) const;

    friend bool operator==(const Type& a, const Type& b) { return &a == &b; }

    /// Lists the type in the registry. For the describing macros.
    bool Enlist();
    /// Adds a description to a type that cannot carry its own. For the describing macros.
    bool Extend(Description describe);

private:
    const Detail::TypeData& data() const {
        const Detail::TypeData* data = _data.load(std::memory_order_acquire);
        return data ? *data : Build();
    }
    const Detail::TypeData& Build() const;

    Description _describe;
    Description _extension = nullptr;
    mutable std::atomic<const Detail::TypeData*> _data = nullptr;
};

template <class E>
std::string EnumText(E value) {
    return TypeOf<E>().EnumText(static_cast<std::int64_t>(value));
}

/// The enumerator of that name, if `E` is described and has one.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<std::int64_t> value = TypeOf<E>().ParseEnum(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Engine
