/*
 * Holds the data of one tool rule and carries out its spawning parts. The tools choose a rule,
 * then call SpawnItems and SpawnRewards on it; the counter, the event and the removal of the
 * target are left to them.
 */
#include "game/world/tools/ToolInteraction.h"

#include "audio/content/AudioAsset.h"
#include "engine/math/Vector.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/utility/DooberManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(ToolInteraction) {
    type.PublicField("condition", &ToolInteraction::condition)
        .PublicField("onInteractionEvent", &ToolInteraction::onInteractionEvent)
        .PublicField("destroyTarget", &ToolInteraction::destroyTarget)
        .PublicField("incrementVariable", &ToolInteraction::incrementVariable)
        .PublicField("spawns", &ToolInteraction::spawns)
        .PublicField("currencyToSpawn", &ToolInteraction::currencyToSpawn)
        .PublicField("interactionVFX", &ToolInteraction::interactionVFX)
        .Field("_interactionSFX", &ToolInteraction::_interactionSFX);
}

const ToolInteraction* ToolInteraction::Find(std::span<const ToolInteraction> interactions,
                                             const IWorldInteractable& target) {
    const auto found =
        std::ranges::find_if(interactions, [&](const ToolInteraction& rule) { return rule.HasTarget(target); });
    // The result points into the caller's own range, so it must not outlive those rules.
    return found == interactions.end() ? nullptr : &*found;
}

void ToolInteraction::SpawnItems(Vector3 position) const {
    for (const WorldInteractableSpawnInfo& spawn : spawns)
        spawn.Spawn(position);
}

void ToolInteraction::SpawnRewards(Vector3 position) const {
    for (const CostData& reward : currencyToSpawn) {
        // An entry without a currency, or whose amount is below 1, yields nothing. Otherwise each
        // entry makes one doober carrying its whole amount: 25 means one call with 25, not 25
        // calls.
        if (const std::int64_t amount = reward.GetActualCost(); reward.currency && amount >= 1)
            ServiceLocator::Get<DooberManager>()->SpawnDoober(position, reward.currency, amount);
    }
}

} // namespace Tarn
