/*
 * Spends one pool of charges on whatever comes into contact with a polluted cell. Dropped and
 * colliding creatures both go through TrySicken, while a colliding building is marked as polluted.
 * Each success costs one charge, and the object leaves the world once the charges run out or
 * enough scrubs have gathered. Both counters live in the state record, not in the object.
 */
#include "game/world/items/WorldObjectPollution.h"

#include "engine/core/Ref.h"
#include "engine/navigation/GridNode.h"
#include "game/creatures/Quimble.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/IWorldStructure.h"

namespace Tarn {

DESCRIBE(WorldObjectPollution) {
    type.Field("_numCharges", &WorldObjectPollution::_numCharges);
}

std::vector<Ref<WorldObjectPollution>> WorldObjectPollution::FindOn(const WorldManager& worldManager,
                                                                    const GridNode& node) {
    WorldManager::Interactables items;
    worldManager.GetWorldInteractablesAtLocation(node, items);

    std::vector<Ref<WorldObjectPollution>> found;
    for (const Ref<IWorldInteractable>& item : items) {
        if (auto* pollution = item.As<WorldObjectPollution>())
            found.emplace_back(pollution);
    }
    return found;
}

Shared<WorldInteractablePollutionState> WorldObjectPollution::CreateStateData() {
    const auto record = MakeShared<WorldInteractablePollutionState>();
    // `_numCharges` is just the starting amount; all later counting happens in the record.
    record->chargesLeft = _numCharges;
    return record;
}

void WorldObjectPollution::Teardown() {
    // The nodes are read and scarred before the base class tears the object down.
    OccupiedNodes nodes;
    GetOccupiedNodes(nodes);
    for (const auto& [node, tag] : nodes)
        _worldManager->RecordPollutionScar(node);
    BaseWorldObject::Teardown();
}

void WorldObjectPollution::ConsumeCharge() {
    // With 2 charges, the first use leaves 1 and the second reaches 0 and removes it. There is no
    // removal test here, so both callers in this class check isRemoved() first.
    if (--state().chargesLeft <= 0)
        _worldManager->RemoveItem(*this);
}

void WorldObjectPollution::ApplyScrubAndRemoveIfClean() {
    if (++state().scrubTicks >= _scrubTicksToClean && !isRemoved())
        _worldManager->RemoveItem(*this);
}

bool WorldObjectPollution::OnQuimbleDroppedEvent(Quimble& quimble) {
    TrySicken(quimble);
    // False even if the creature fell sick, whereas the collision handler reports that.
    return false;
}

bool WorldObjectPollution::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    if (auto* quimble = dynamic_cast<Quimble*>(&other))
        return TrySicken(*quimble);

    auto* structure = dynamic_cast<IWorldStructure*>(&other);
    // A ghost, or a building that the world has yet to set up, has no record to pollute.
    if (isRemoved() || !structure || !structure->CanBePolluted() || other.uid().empty())
        return false;
    structure->SetPolluted(true);
    ConsumeCharge();
    return true;
}

bool WorldObjectPollution::TrySicken(Quimble& quimble) {
    // A creature that cannot be given sickness costs no charge.
    if (isRemoved() || !quimble.CanGiveSickness())
        return false;
    quimble.SetSickness();
    ConsumeCharge();
    return true;
}

} // namespace Tarn
