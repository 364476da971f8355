/*
 * Answers queries about registered types by walking their members and bases. Member queries filter
 * by binding flags and drop what is overridden; attribute queries build on them, and their method
 * and field variants narrow the result by kind. The reference lookup goes the other way, from a
 * target type back to the components whose fields lead to it. Members and types are returned as
 * pointers to the registry's own entries.
 */
#include "framework/core/ReflectionHelper.h"

#include "engine/scene/Component.h"

namespace BrindleTools::ReflectionHelper {
namespace {

bool Has(BindingFlags flags, BindingFlags flag) {
    // Adding `flag` must change nothing: 7 | 4 is still 7, but 7 | 8 gives 15, so 7 lacks the 8.
    return (flags | flag) == flags;
}

bool IsSelected(const Member& member, const Type& type, BindingFlags flags) {
    return Has(flags, member.isStatic ? BindingFlags::Static : BindingFlags::Instance) &&
           Has(flags, member.isPublic ? BindingFlags::Public : BindingFlags::NonPublic) &&
           (member.declaringType == &type || !Has(flags, BindingFlags::DeclaredOnly));
}

bool Overrides(const Member& derived, const Member& base) {
    // Fields are never overridden, so one of the same name in a base stays a separate member. The
    // parameter types must agree in order, which keeps overloads apart.
    return derived.name == base.name && derived.kind == base.kind && derived.kind != MemberKind::Field &&
           derived.declaringType != base.declaringType && derived.declaringType->IsA(*base.declaringType) &&
           std::ranges::equal(derived.parameters, base.parameters, {}, &Parameter::type, &Parameter::type);
}

void AppendOwnAttributes(const Member& member, const Type& attributeType, std::vector<const void*>& attributes) {
    for (const Value& value : member.attributes.values()) {
        if (const void* attribute = value.instance().As(attributeType))
            attributes.push_back(attribute);
    }
}

Members OfKind(Members members, MemberKind kind) {
    std::erase_if(members, [kind](const Member* member) { return member->kind != kind; });
    return members;
}

/// What a field holds, looking through a list and a link.
const Type& HeldType(const Member& field) {
    // For a list of links to a type, this line gives the link and the next one the type. One level
    // of each is unwrapped.
    const Type& item = field.valueType->kind() == TypeKind::List ? *field.valueType->element() : *field.valueType;
    return item.isLink() ? *item.element() : item;
}

bool IsTemplateOrNested(const Type& type) {
    const std::string_view name = type.fullName();
    const Type* outer = Type::Find(name.substr(0, name.rfind('.')));
    // For `A.B.C` the search is for `A.B`, and finding a type there means that `C` is nested in
    // it. A name without a dot is searched for whole and finds the type itself, which the last
    // test rules out.
    return name.find('<') != std::string_view::npos || (outer && outer != &type);
}

bool Holds(const Type& type, const Type& target) {
    // The match is exact: a field that holds a base of the target does not count.
    return std::ranges::any_of(type.fields(), [&](const Member* field) { return HeldType(*field) == target; });
}

} // namespace

Members GetMembers(const Type& type, BindingFlags bindingFlags) {
    Members members;
    for (const Member* member : type.members()) {
        // Done before the flags are tested, so an override that they reject still removes the
        // base's version. It needs bases to come before their subclasses in `members()`.
        std::erase_if(members, [member](const Member* earlier) { return Overrides(*member, *earlier); });
        if (IsSelected(*member, type, bindingFlags))
            members.push_back(member);
    }
    return members;
}

const Member* GetMember(const Type& type, std::string_view memberName, MemberKind memberType,
                        BindingFlags bindingFlags) {
    for (const Type* level = &type; level; level = level->base()) {
        for (const Member& member : level->declaredMembers()) {
            // The test gets `type` and not `level`, so `DeclaredOnly` rejects whatever a base
            // declares.
            if (member.name == memberName && member.kind == memberType && IsSelected(member, type, bindingFlags))
                return &member;
        }
    }
    return nullptr;
}

std::vector<const void*> GetAttributes(const Member& member, const Type& attributeType) {
    std::vector<const void*> attributes;
    AppendOwnAttributes(member, attributeType, attributes);
    // Goes up from the nearest base, so closer attributes come first, and `GetAttribute` takes the
    // front one.
    for (const Type* level = member.declaringType->base(); level; level = level->base()) {
        for (const Member& inherited : level->declaredMembers()) {
            if (Overrides(member, inherited))
                AppendOwnAttributes(inherited, attributeType, attributes);
        }
    }
    return attributes;
}

Members GetMembersWithAttribute(const Type& type, const Type& attributeType, BindingFlags bindingFlags) {
    Members members = GetMembers(type, bindingFlags);
    std::erase_if(members, [&](const Member* member) { return GetAttributes(*member, attributeType).empty(); });
    return members;
}

Members GetMethodsWithAttribute(const Type& type, const Type& attributeType, BindingFlags bindingFlags) {
    return OfKind(GetMembersWithAttribute(type, attributeType, bindingFlags), MemberKind::Method);
}

Members GetFieldsWithAttribute(const Type& type, const Type& attributeType, BindingFlags bindingFlags) {
    return OfKind(GetMembersWithAttribute(type, attributeType, bindingFlags), MemberKind::Field);
}

std::vector<const Type*> GetTypesWithAttribute(const Type& attributeType) {
    std::vector<const Type*> types;
    std::ranges::copy_if(Type::All(), std::back_inserter(types),
                         [&](const Type* type) { return type->FindAttribute(attributeType) != nullptr; });
    return types;
}

Value CreateObjectFromType(const Type& type) {
    const bool ownsObject = type.kind() == TypeKind::Own || type.kind() == TypeKind::Shared;
    Value value = Value::Create(ownsObject ? *type.element() : type);
    if (value.IsNull())
        throw InvalidArgument(Format("A {0} cannot be made without arguments.", type));
    return value;
}

void BuildReferenceLookups(const Type& targetType, OrderedSet<const Type*>& nestedTypeReferenceLookup,
                           OrderedSet<const Type*>& componentsWithReferencesToType) {
    // An abstract target adds nothing. In the recursion it ends the branch, though the type itself
    // has been recorded by then.
    if (targetType.isAbstract())
        return;
    for (const Type* type : Type::All()) {
        if (!Holds(*type, targetType) || IsTemplateOrNested(*type))
            continue;
        if (type->IsA<Component>())
            componentsWithReferencesToType.insert(type);
        else if (nestedTypeReferenceLookup.insert(type).second)
            BuildReferenceLookups(*type, nestedTypeReferenceLookup, componentsWithReferencesToType);
    }
}

} // namespace BrindleTools::ReflectionHelper
