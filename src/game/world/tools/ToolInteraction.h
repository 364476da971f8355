#pragma once

#include "framework/scene/Condition.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/world/core/WorldInteractableTargetMatch.h"
#include "game/world/inventory/CostData.h"
#include "game/world/items/WorldInteractableSpawnInfo.h"

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

/// What a tool does to some kinds of target. Not every tool heeds every field.
class ToolInteraction : public WorldInteractableTargetMatch {
    REFLECTED(ToolInteraction, WorldInteractableTargetMatch);

public:
    Shared<Condition> condition;
    GameEventReference onInteractionEvent;
    bool destroyTarget = true;
    SharedIntReference incrementVariable;
    std::vector<WorldInteractableSpawnInfo> spawns;
    std::vector<CostData> currencyToSpawn;
    Ref<SceneObject> interactionVFX;

    /// The first that matches, whatever its condition; or null.
    static const ToolInteraction* Find(std::span<const ToolInteraction> interactions, const IWorldInteractable& target);

    Ref<Murmel::AudioAsset> interactionSFX() const { return _interactionSFX; }

    /// `spawns`, round that place.
    void SpawnItems(Vector3 position) const;
    /// `currencyToSpawn`, which flies from there to the HUD.
    void SpawnRewards(Vector3 position) const;

private:
    Ref<Murmel::AudioAsset> _interactionSFX;
};

} // namespace Tarn
