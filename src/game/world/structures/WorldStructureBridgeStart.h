#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

class WorldStructureConstructable;
class WorldStructureConstructableBridgePart;

class BridgeStartSaveState final : public WorldInteractableStateBase {
    REFLECTED(BridgeStartSaveState, WorldInteractableStateBase);

public:
    /// The `uid` of each part so far, in order.
    std::vector<std::string> BridgeParts;
};

/// The foot of a long bridge. It lays out one building site after another, each when the last is complete.
class WorldStructureBridgeStart final : public BaseWorldStructure<BridgeStartSaveState> {
    REFLECTED(WorldStructureBridgeStart, BaseWorldStructure<BridgeStartSaveState>);

public:
    Event<> onAllPartsComplete;
    Event<> onProgressUpdated;

    /// Whether every part has been laid out; the last may be unfinished.
    bool IsBridgeComplete() const { return std::ssize(_partsCreated) >= _numAdditionalParts; }
    /// From 0 to 1. It also tells the story whether bones were used.
    float GetPercentProgress() const;

    int primaryGridTag() const override { return PathingUtility::TAG_BRIDGE; }
    void OnTap(const RaycastHit& hit) override;
    bool CanTap() override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;

private:
    using Part = WorldStructureConstructableBridgePart;

    void OnDestroy();
    void LinkParts();
    void Follow(Part& part);
    void StopFollowingParts();
    void TrySpawnNextPart();
    void OnPartComplete(WorldStructureConstructable& part);
    void OnPartProgress(WorldStructureConstructable& part, int progress);

    Ref<Part> _partTemplate;
    Ref<Part> _endTemplate;
    Vector3 _nextPartSpawnOffset;
    /// With the end.
    int _numAdditionalParts = 0;
    SharedBoolReference _usedBones;
    SharedBoolReference _usedOnlyBones;

    std::vector<Ref<Part>> _partsCreated;
};

} // namespace Tarn
