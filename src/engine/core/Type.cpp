/*
 * Collects types in a list, works out each one's description when it is first read, and answers
 * lookups by name, ancestry and attribute from the result. `Build` runs the description functions,
 * which fill a `TypeData`, and `Complete` then derives names and member lists from it. The first
 * `All` or `Find` builds the name index, which reads every enlisted type. `Enlist` has to come
 * before that, and `Extend` before the type is first read, to have any effect.
 */
#include "engine/core/Type.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

std::vector<const Type*>& Enlisted() {
    static std::vector<const Type*> types;
    return types;
}

// The keys are views of names inside each type's `TypeData`, which `Build` never frees. A
// description must not call `Find` or `All`, since this constructor may be what is running it.
struct Index {
    Index() : types(Enlisted()) {
        std::ranges::stable_sort(types, {}, &Type::fullName);
        for (const Type* type : types) {
            if (const auto [entry, isNew] = byName.emplace(type->name(), type); !isNew)
                entry->second = nullptr;
        }
        // Full names go in second and overwrite, so a `Beacon` outside any namespace is still
        // found when `A.Beacon` shares its short name.
        for (const Type* type : types)
            byName[type->fullName()] = type;
    }

    std::vector<const Type*> types;
    /// A short name that several types have maps to null.
    std::unordered_map<std::string_view, const Type*> byName;
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string DottedName(const std::type_info& info) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : info.name();
    // Has to come first: the later replacements would break up the `::` and ` >` that it looks
    // for.
    ReplaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "string");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    ReplaceAll(name, " >", ">");
    return name;
}

/// "A.B<C.D>.E<F.G>" gives "E<G>".
std::string ShortName(std::string_view fullName) {
    std::string name;
    // Where the current name begins at each depth of angle brackets; a dot cuts `name` back to the
    // last one. In "Map<A.B, C.D>" the bracket pushes 4, so "A" goes; the space moves that to 7,
    // so "C" goes, leaving "Map<B, D>".
    std::vector<std::size_t> starts{0};
    for (const char c : fullName) {
        if (c == '.') {
            name.resize(starts.back());
            continue;
        }
        name += c;
        if (c == '<')
            starts.push_back(name.size());
        else if (c == '>' && starts.size() > 1)
            starts.pop_back();
        else if (c == ' ')
            starts.back() = name.size();
    }
    return name;
}

/// Works out what follows from a finished description.
void Complete(Detail::TypeData& data) {
    if (data.fullName.empty())
        data.fullName = DottedName(*data.info);
    data.name = ShortName(data.fullName);
    // Goes last, after the bases from `SetBase`, so that a type's index here is its depth, as
    // `OffsetOf` expects.
    data.ancestors.push_back({&data.self, 0});

    if (data.base)
        data.members.assign(data.base->members().begin(), data.base->members().end());
    // Pointers are taken only once the description is finished, since adding to `declaredMembers`
    // can move its elements.
    for (const Member& member : data.declaredMembers)
        data.members.push_back(&member);
    std::ranges::copy_if(data.members, std::back_inserter(data.fields),
                         [](const Member* member) { return member->kind == MemberKind::Field; });
}

template <class Predicate>
const Member* FindLast(std::span<const Member* const> members, Predicate matches) {
    const auto found = std::find_if(members.rbegin(), members.rend(), matches);
    return found == members.rend() ? nullptr : *found;
}

} // namespace

Member& Detail::TypeData::AddMember(std::string_view name, MemberKind kind, const Type* valueType) {
    return declaredMembers.emplace_back(
        Member{.name = name, .kind = kind, .declaringType = &self, .valueType = valueType});
}

void Detail::TypeData::AddData(std::string_view name, MemberKind kind, const Type& valueType, std::ptrdiff_t offset,
                               bool isPublic) {
    Member& member = AddMember(name, kind, &valueType);
    member.offset = offset;
    member.isPublic = isPublic;
}

// Applies to the member added last, and needs at least as many `names` as `types`.
void Detail::TypeData::AddParameters(std::span<const Type* const> types, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < types.size(); ++i)
        declaredMembers.back().parameters.push_back({names[i], types[i]});
}

void Detail::TypeData::SetBase(const Type& type, std::ptrdiff_t offset) {
    base = &type;
    // Goes from the nearest base up, inserting at the front, so the root ends up first. With
    // `type` at offset 8 and its own base at 16 within it, that base gets 24.
    for (const Type* ancestor = base; ancestor; ancestor = ancestor->base())
        ancestors.insert(ancestors.begin(), {ancestor, offset + *type.OffsetOf(*ancestor)});
}

void Detail::TypeData::SetEnumEntries(std::string_view names, std::span<const std::int64_t> values) {
    constexpr std::string_view kSeparators = ", ";
    // With "Red, Green" and two values, the first round takes "Red" and leaves ", Green"; the next
    // skips the separators. Each value needs a name, and the text must outlive the entries, which
    // are views of it.
    for (const std::int64_t value : values) {
        names.remove_prefix(names.find_first_not_of(kSeparators));
        enumEntries.push_back({names.substr(0, names.find_first_of(kSeparators)), value});
        names.remove_prefix(enumEntries.back().name.size());
    }
}

std::span<const Type* const> Type::All() {
    return TheIndex().types;
}

const Type* Type::Find(std::string_view name) {
    const auto found = TheIndex().byName.find(name);
    return found == TheIndex().byName.end() ? nullptr : found->second;
}

bool Type::IsA(const Type& other) const {
    if (OffsetOf(other))
        return true;
    if (other.kind() == TypeKind::Class)
        return false;
    return std::ranges::any_of(interfaces(), [&](const Type* interface) { return interface->IsA(other); }) ||
           (base() && base()->IsA(other));
}

std::optional<std::ptrdiff_t> Type::OffsetOf(const Type& ancestor) const {
    const std::vector<Detail::TypeData::Ancestor>& ancestors = data().ancestors;
    // An ancestor with three entries of its own can only be at index 2 here, so one comparison
    // replaces a walk up the bases.
    const std::size_t depth = ancestor.data().ancestors.size() - 1;
    if (depth < ancestors.size() && ancestors[depth].type == &ancestor)
        return ancestors[depth].offset;
    return std::nullopt;
}

Own<Object> Type::Create() const {
    return operations().create ? Own<Object>::Adopt(operations().create()) : nullptr;
}

const Member* Type::FindMember(std::string_view name) const {
    return FindLast(members(), [name](const Member* member) { return member->name == name; });
}

const Member* Type::FindField(std::string_view name) const {
    // Current names are tried on all fields first, so an inherited field's current name beats a
    // derived field's former one.
    if (const Member* field = FindLast(fields(), [name](const Member* field) { return field->name == name; }))
        return field;
    return FindLast(fields(), [name](const Member* field) { return std::ranges::count(field->formerNames, name); });
}

const void* Type::FindAttribute(const Type& attributeType) const {
    if (const void* attribute = attributes().Find(attributeType))
        return attribute;
    return base() ? base()->FindAttribute(attributeType) : nullptr;
}

std::string Type::EnumText(std::int64_t value) const {
    const auto found = std::ranges::find(enumEntries(), value, &EnumEntry::value);
    return found == enumEntries().end() ? ToText(value) : std::string(found->name);
}

std::optional<std::int64_t> Type::ParseEnum(std::string_view name) const {
    const auto found = std::ranges::find(enumEntries(), name, &EnumEntry::name);
    return found == enumEntries().end() ? std::nullopt : std::optional(found->value);
}

bool Type::Enlist() {
    Enlisted().push_back(this);
    return true;
}

bool Type::Extend(Description describe) {
    _extension = describe;
    return true;
}

const Detail::TypeData& Type::Build() const {
    // Recursive, since a description needs those of its base and its attributes.
    static std::recursive_mutex mutex;
    const std::lock_guard lock(mutex);
    if (const Detail::TypeData* built = _data.load())
        return *built;

    auto data = std::make_unique<Detail::TypeData>(*this);
    _describe(*data);
    if (_extension)
        _extension(*data);
    Complete(*data);
    // Published only when complete, since `data()` reads it without the lock. It is never freed,
    // so references and views into it stay valid.
    _data = data.get();
    return *data.release();
}

} // namespace Engine
