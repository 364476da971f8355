/*
 * Registers the data that designers set on activities and supplies the default answer to where
 * creatures stand for one. Subclasses can override that choice and reuse `PositionsOf` to turn
 * grid nodes into positions.
 */
#include "game/creatures/QuimbleBaseAction.h"

#include "audio/content/AudioAsset.h"
#include "engine/core/Describe.h"
#include "game/creatures/QuimbleStat.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

DESCRIBE_ENUM(StatModifyType, Delta, Set);

DESCRIBE(StatModification) {
    type.PublicField("stat", &StatModification::stat)
        .PublicField("valueType", &StatModification::valueType)
        .PublicField("value", &StatModification::value);
}

DESCRIBE(QuimbleBaseAction) {
    using Self = QuimbleBaseAction;
    type.PublicField("currencyEarnedOnSuccess", &Self::currencyEarnedOnSuccess)
        .PublicField("amountEarnedOnSuccess", &Self::amountEarnedOnSuccess)
        .PublicField("activityRecordCategory", &Self::activityRecordCategory)
        .PublicField("globalActivityCompleteVariable", &Self::globalActivityCompleteVariable)
        .PublicField("statModificationsOnStart", &Self::statModificationsOnStart)
        .PublicField("statModificationsOnSuccess", &Self::statModificationsOnSuccess)
        .PublicField("moveAwayAfterSuccess", &Self::moveAwayAfterSuccess)
        .PublicField("chainActions", &Self::chainActions)
        .PublicField("onFailedToPathReaction", &Self::onFailedToPathReaction)
        .PublicField("onActionSound", &Self::onActionSound)
        .PublicField("oneQuimblePerInteractionTile", &Self::oneQuimblePerInteractionTile);
}

// Registers only what a group adds to the base action's fields.
DESCRIBE(QuimbleGroupAction) {
    type.PublicField("timeoutDuration", &QuimbleGroupAction::timeoutDuration)
        .PublicField("minStartingCount", &QuimbleGroupAction::minStartingCount);
}

// Tries three sources in turn. Anything that is not a `WorldInteractable` gets the nodes exactly
// one tile from its position. An item with doorways gets those alone: two doorway nodes give two
// positions, and `bounds` goes unused. Other items get the positions orthogonally beside `bounds`.
// The requested count is ignored, so callers may receive more or fewer.
std::vector<Vector3> QuimbleBaseAction::GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                                     int) {
    if (!dynamic_cast<WorldInteractable*>(&source))
        return PositionsOf(PathingUtility::GetNodesAtExactTileDistance(source.transform().position(), 1));

    OccupiedNodes occupied;
    source.GetOccupiedNodes(occupied);
    std::vector<Vector3> doorways;
    for (const auto& [node, tag] : occupied) {
        if (tag == PathingUtility::TAG_DOORWAY)
            doorways.push_back(node.position());
    }
    return doorways.empty() ? PathingUtility::GetOrthogonallyAdjacentPositions(bounds) : doorways;
}

// The result is sized beforehand because the transform writes into existing elements. Order is
// kept, and no nodes give no positions.
std::vector<Vector3> QuimbleBaseAction::PositionsOf(const std::vector<GridNode>& nodes) {
    std::vector<Vector3> positions(nodes.size());
    std::ranges::transform(nodes, positions.begin(), &GridNode::position);
    return positions;
}

} // namespace Tarn
