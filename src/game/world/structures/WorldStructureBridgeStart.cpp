/*
 * Builds a long bridge one part at a time. The `uid` of each part is saved in order, and
 * `LinkParts` turns the list back into live parts once the world has loaded. From then on the
 * completion of the last part leads through `OnPartComplete` to `TrySpawnNextPart`, which lays out
 * the next or reports that all are complete. `_partsCreated` and the saved list must keep the same
 * length and order.
 */
#include "game/world/structures/WorldStructureBridgeStart.h"

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "framework/runtime/ActionHelper.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/WorldStructureConstructable.h"
#include "game/world/structures/WorldStructureConstructableBridgePart.h"
#include "game/world/utility/Feedback.h"

namespace Tarn {

DESCRIBE(BridgeStartSaveState) {
    type.PublicField("BridgeParts", &BridgeStartSaveState::BridgeParts);
}

DESCRIBE(WorldStructureBridgeStart) {
    type.Field("_partTemplate", &WorldStructureBridgeStart::_partTemplate)
        .Field("_endTemplate", &WorldStructureBridgeStart::_endTemplate)
        .Field("_nextPartSpawnOffset", &WorldStructureBridgeStart::_nextPartSpawnOffset)
        .Field("_numAdditionalParts", &WorldStructureBridgeStart::_numAdditionalParts)
        .Field("_usedBones", &WorldStructureBridgeStart::_usedBones)
        .Field("_usedOnlyBones", &WorldStructureBridgeStart::_usedOnlyBones);
}

void WorldStructureBridgeStart::Setup(WorldManager& worldManager, bool existingSceneObject,
                                      const Shared<WorldInteractableStateBase>& stateData) {
    BaseWorldStructure::Setup(worldManager, existingSceneObject, stateData);
    // Saved parts can be looked up by `uid` only when they have been loaded too, so linking may
    // have to wait.
    if (worldManager.allWorldInteractablesLoaded())
        LinkParts();
    else
        worldManager.onAllWorldInteractablesLoaded.Add(this, &WorldStructureBridgeStart::LinkParts);
}

void WorldStructureBridgeStart::OnDestroy() {
    if (_worldManager)
        _worldManager->onAllWorldInteractablesLoaded.Remove(this, &WorldStructureBridgeStart::LinkParts);
    StopFollowingParts();
}

void WorldStructureBridgeStart::LinkParts() {
    // Dropping the old subscriptions first keeps a second call from following a part twice.
    StopFollowingParts();

    // The bridge is built on from where a part has been lost.
    std::vector<std::string>& uids = state().BridgeParts;
    for (const std::string& uid : uids) {
        auto* part = _worldManager->GetWorldInteractableByUid(uid).As<Part>();
        if (!part)
            break;
        Follow(*part);
    }
    // If the second of three saved parts is gone, only the first is kept, and the next part is
    // laid out in the gap. The third is no longer tracked.
    uids.resize(_partsCreated.size());

    if (_partsCreated.empty() || _partsCreated.back()->IsComplete())
        TrySpawnNextPart();
}

void WorldStructureBridgeStart::Follow(Part& part) {
    _partsCreated.emplace_back(part);
    part.onComplete.Add(this, &WorldStructureBridgeStart::OnPartComplete);
    part.onProgressUpdated.Add(this, &WorldStructureBridgeStart::OnPartProgress);
}

void WorldStructureBridgeStart::StopFollowingParts() {
    // The list is emptied before the loop, which works on the old contents. Parts that no longer
    // exist are skipped.
    for (const Ref<Part>& part : std::exchange(_partsCreated, {})) {
        if (!part)
            continue;
        part->onComplete.RemoveAll(this);
        part->onProgressUpdated.RemoveAll(this);
    }
}

void WorldStructureBridgeStart::TrySpawnNextPart() {
    // This counts the parts laid out, so callers must first make sure that the last one is
    // complete. A finished bridge reports it again whenever it is linked after loading.
    if (IsBridgeComplete()) {
        ActionHelper::FireAction(onAllPartsComplete);
        return;
    }
    // With no parts yet this holds, so the first can be laid out. A part that has vanished stops
    // the building until the parts are linked again.
    if (!std::ranges::all_of(_partsCreated, [](const Ref<Part>& part) { return part && part->IsComplete(); }))
        return;

    // With `_numAdditionalParts` at 4, the first three parts use `_partTemplate` and the fourth
    // `_endTemplate`.
    const Ref<Part> original = std::ssize(_partsCreated) + 1 == _numAdditionalParts ? _endTemplate : _partTemplate;
    // Each part is placed from the one before it, and the first from this foot.
    const Transform& previous = _partsCreated.empty() ? transform() : _partsCreated.back()->transform();
    auto& part = static_cast<Part&>(
        *_worldManager->SpawnItem(original->sceneObject(), previous.position() + _nextPartSpawnOffset));
    state().BridgeParts.push_back(part.uid());
    Follow(part);
    // A part may be complete from the start, and its `onComplete` may have fired before `Follow`
    // subscribed. Checking here lays out the next part at once; the recursion ends when the count
    // is reached.
    OnPartComplete(part);
}

void WorldStructureBridgeStart::OnPartComplete(WorldStructureConstructable& part) {
    if (part.IsComplete() && _partsCreated.back() == &part)
        TrySpawnNextPart();
}

void WorldStructureBridgeStart::OnPartProgress(WorldStructureConstructable&, int) {
    ActionHelper::FireAction(onProgressUpdated);
}

float WorldStructureBridgeStart::GetPercentProgress() const {
    if (_numAdditionalParts <= 0)
        return 1;

    int progress = 0;
    int partsWithBones = 0;
    for (const Ref<Part>& part : _partsCreated) {
        if (!part)
            continue;
        // Surplus on one part is cut off, so it cannot make up for another.
        progress += std::min(part->TotalRequiredValue(), part->CurrentValue());
        partsWithBones += part->DidUseBones() ? 1 : 0;
    }
    // The flags are raised only when progress is asked for, and nothing here lowers them.
    if (partsWithBones > 0)
        Feedback::SetFlag(_usedBones);
    if (partsWithBones >= _numAdditionalParts - 1)
        Feedback::SetFlag(_usedOnlyBones);

    // Parts not yet laid out count too. With 4 parts, 10 points for each ordinary one and 20 for
    // the end, the total is 50; two finished parts and one at 5 give 0.5.
    const int total =
        (_numAdditionalParts - 1) * _partTemplate->TotalRequiredValue() + _endTemplate->TotalRequiredValue();
    return total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 1;
}

bool WorldStructureBridgeStart::CanTap() {
    return TarnDebugCheats::TAP_TO_CONSTRUCT;
}

void WorldStructureBridgeStart::OnTap(const RaycastHit& hit) {
    BaseWorldStructure::OnTap(hit);
    Part* last = _partsCreated.empty() ? nullptr : _partsCreated.back().Get();
    if (TarnDebugCheats::TAP_TO_CONSTRUCT && last && !last->IsComplete())
        last->AddDebugProgress();
}

} // namespace Tarn
