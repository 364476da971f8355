/*
 * Works out which fields of a class a save writes, in what order and at what offsets, and
 * remembers the answer for each thread. A lookup tries a small array indexed by the type's
 * address, then the thread's table, and builds a contract only when both miss. Building walks from
 * the type to its bases, and the first field of a name wins.
 */
#include "framework/state/EngineContractResolver.h"

#include "engine/assets/Asset.h"
#include "engine/core/JsonWriter.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <unordered_map>

namespace BrindleTools {
namespace {

// A link ends the search: what it points at is not looked into. Containers are searched through
// element and key, so a list of lists of `Ref`s is left out whole.
bool HoldsRefs(const Type& type) {
    if (type.isLink())
        return type.kind() == TypeKind::Ref;
    return (type.element() && HoldsRefs(*type.element())) || (type.key() && HoldsRefs(*type.key()));
}

void AddSlots(SaveContract& contract, const Type& type, const Type& level, bool isPublic) {
    for (const Member& member : level.declaredMembers()) {
        if (member.kind != MemberKind::Field || member.isPublic != isPublic || HoldsRefs(*member.valueType))
            continue;
        const auto hasName = [&](const SaveContract::Slot& slot) { return slot.field->name == member.name; };
        if (std::ranges::none_of(contract.slots, hasName)) {
            // The offsets add up: a level 16 bytes into the object with a member at 8 gives a slot
            // at 24.
            contract.slots.push_back({&member, type.OffsetOf(level).value() + member.offset.value(),
                                      JsonWriter().String(member.name).TakeText()});
        }
    }
}

bool CanCreate(const Type& type) {
    if (type.kind() != TypeKind::Class)
        return (type.kind() == TypeKind::Struct || type.kind() == TypeKind::Map) && type.operations().construct;
    const bool belongsToEngine =
        type.IsA<SceneObject>() || type.IsA<Component>() || type.IsA<Asset>() || type.IsA<System>();
    return type.operations().create && !belongsToEngine;
}

/// A power of two.
constexpr std::size_t kRecentContracts = 32;

std::size_t RecentSlotOf(const Type& type) {
    const auto address = reinterpret_cast<std::uintptr_t>(&type);
    // An address of 0x1230 gives 0x123 ^ 0x4 = 0x127, whose low five bits are slot 7. Types that
    // share a slot push each other out, which costs only a table lookup.
    return ((address >> 4) ^ (address >> 10)) & (kRecentContracts - 1);
}

SaveContract CreateContract(const Type& type) {
    SaveContract contract{.canCreate = CanCreate(type)};
    AddSlots(contract, type, type, false);
    for (const Type* level = &type; level; level = level->base()) {
        AddSlots(contract, type, *level, true);
        // The walk goes on to the root, so of several maps the one farthest from `type` is kept.
        if (level->kind() == TypeKind::Map)
            contract.mapBase = level;
    }
    for (const Type* level = type.base(); level; level = level->base())
        AddSlots(contract, type, *level, false);

    if (const auto* form = type.FindAttribute<ShortForm>(); form && form->write && type.fields().empty())
        contract.textForm = form;
    return contract;
}

} // namespace

const SaveContract& EngineContractResolver::Resolve(const Type& type) {
    // A record and the objects inside it ask for a few classes in turn, over and over: those asked for lately are
    // remembered by their address, which is quicker than the table. The table's entries never move.
    thread_local std::array<std::pair<const Type*, const SaveContract*>, kRecentContracts> recent{};
    auto& [recentType, recentContract] = recent[RecentSlotOf(type)];
    // An unused entry holds null, which is no type's address, so its null contract is never
    // followed.
    if (recentType == &type)
        return *recentContract;

    // One table for each thread, so that saving takes no lock.
    thread_local std::unordered_map<const Type*, SaveContract> contracts;
    const auto found = contracts.find(&type);
    const SaveContract& contract =
        found != contracts.end() ? found->second : contracts.emplace(&type, CreateContract(type)).first->second;
    recentType = &type;
    recentContract = &contract;
    return contract;
}

} // namespace BrindleTools
