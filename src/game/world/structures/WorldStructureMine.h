#pragma once

#include "game/world/structures/OccupiableStructure.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class StructureCapacityUI;
class WorldStructureMountainNode;

/// Where creatures dig for ore. It can only be placed over a mountain node.
class WorldStructureMine final : public OccupiableStructure {
    REFLECTED(WorldStructureMine, OccupiableStructure);

public:
    Ref<WorldStructureMountainNode> mountainNode() const { return _mountainNode; }
    bool isMining() const { return _isMining; }

    void SetPaused(bool doPause) override;
    void TeardownGhost() override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void Teardown() override;
    bool CanSpawn(Vector2 screenPos) override;
    bool CanDisplaceItemWhenPlacingDown(IWorldInteractable& item) override;
    bool CanPlaceOnNode(int claimedTag, const GridNode& node) override;

private:
    void OnStopMoving(MovementStopCondition moveType) override;
    void ShowOccupied(bool isOccupied) override;

    /// The share of its places at which a creature is working.
    float GetWorkingRatio() const;
    WorldStructureMountainNode* GetOverlappingMountainNode(Vector3 position);
    void CheckForMountainNode();

    Ref<StructureCapacityUI> _capacityUI;
    Ref<ParticleSystem> _placedOnNodeEffect;
    /// The fuller it is, the more of these show.
    std::vector<Ref<SceneObject>> _minerVisuals;
    GameEventReference _onFailMinePlacementEvent;
    GameEventReference _onSucceedMinePlacementEvent;

    bool _isMining = false;
    Ref<WorldStructureMountainNode> _mountainNode;
};

} // namespace Tarn
