/*
 * Keeps a list of claims for each grid node and derives the node's tag from them. Add records the
 * claim along with the tag the node had before its first one, and Remove recomputes from that tag.
 * Both ask the claimant where it is now, so it has to be removed before it moves and added again
 * afterwards, or its old claims stay behind. They also share one buffer of occupied nodes, which
 * the next call overwrites.
 */
#include "game/world/core/GridClaims.h"

#include "game/world/utility/GridTags.h"

namespace Tarn {

using namespace PathingUtility;

namespace {

bool ShapesRoutes(int tag) {
    return tag == TAG_BLOCKING_STRUCTURE || tag == TAG_BRIDGE;
}

} // namespace

// Water, void and empty tiles yield only to a bridge, and open ground yields to everything. A
// creature yields to whatever is not open ground, another creature included. Tags without a case
// of their own, such as a bridge or a blocking structure, yield to nothing.
bool GridClaims::CanOverwriteTag(int currentTag, int newTag) {
    const auto isOpenGround = [](int tag) { return tag == TAG_GROUND || tag == TAG_PATH || tag == TAG_OBSCURED_TILE; };
    switch (currentTag) {
    case TAG_WATER:
    case TAG_VOID:
    case TAG_UNWALKABLE_EMPTY_TILE: return newTag == TAG_BRIDGE;
    case TAG_QUIMBLE: return !isOpenGround(newTag);
    case TAG_PASSABLE_ITEM: return newTag == TAG_BLOCKING_STRUCTURE;
    case TAG_MOUNTAIN_NODE:
    case TAG_DOORWAY: return !isOpenGround(newTag) && newTag != TAG_QUIMBLE;
    default: return isOpenGround(currentTag);
    }
}

bool GridClaims::Add(IWorldInteractable& instance) {
    const Ref<IWorldInteractable> claimant = instance;
    bool routesChanged = false;
    for (const auto& [node, tag] : NodesOf(instance)) {
        std::vector<Claim>& items = GetOrAddRecord(node).items;
        if (const auto earlier = std::ranges::find(items, claimant, &Claim::claimant); earlier != items.end())
            earlier->tag = tag;
        else
            items.push_back({claimant, tag});

        // The claim is recorded even when it loses here, so that it can take effect once the
        // stronger one is gone.
        if (CanOverwriteTag(node.tag(), tag)) {
            node.setTag(tag);
            routesChanged |= ShapesRoutes(tag);
        }
    }
    return routesChanged;
}

bool GridClaims::Remove(IWorldInteractable& instance) {
    const Ref<IWorldInteractable> claimant = instance;
    bool routesChanged = false;
    for (const auto& [node, tag] : NodesOf(instance)) {
        if (!IsClaimed(node))
            continue;
        NodeInformation& record = _itemsByLocations[node.index()];
        const auto claim = std::ranges::find(record.items, claimant, &Claim::claimant);
        if (claim == record.items.end())
            continue;
        // Judged by the claim's own tag, even if another claim hid it, so the answer can be true
        // when the node's tag stays the same.
        routesChanged |= ShapesRoutes(claim->tag);
        record.items.erase(claim);
        node.setTag(record.GetBestTag());
    }
    return routesChanged;
}

std::span<const GridClaims::Claim> GridClaims::ClaimsOn(const GridNode& node) const {
    return IsClaimed(node) ? _itemsByLocations[node.index()].items : std::span<const Claim>();
}

void GridClaims::ReplaceOriginalTag(const GridNode& node, int from, int to) {
    if (!IsClaimed(node)) {
        if (node.tag() == from)
            node.setTag(to);
    } else if (int& original = _itemsByLocations[node.index()].originalTag; original == from) {
        original = to;
    }
}

int GridClaims::NodeInformation::GetBestTag() const {
    int best = originalTag;
    // Replays the claims oldest first over the original tag. On a path with a creature and then a
    // structure, the structure wins; once it is removed, the creature's tag comes back.
    for (const Claim& claim : items) {
        if (CanOverwriteTag(best, claim.tag))
            best = claim.tag;
    }
    return best;
}

bool GridClaims::IsClaimed(const GridNode& node) const {
    if (node.index() >= std::ssize(_itemsByLocations))
        return false;
    // A record that names another node is left over from an earlier graph.
    const NodeInformation& record = _itemsByLocations[node.index()];
    return !record.items.empty() && record.node == node;
}

GridClaims::NodeInformation& GridClaims::GetOrAddRecord(const GridNode& node) {
    if (node.index() >= std::ssize(_itemsByLocations))
        _itemsByLocations.resize(node.index() + 1);
    NodeInformation& record = _itemsByLocations[node.index()];
    // A record that is empty or belongs to another node starts afresh. The node's present tag
    // becomes the original, so this has to run before a claim changes that tag.
    if (!IsClaimed(node)) {
        record.node = node;
        record.items.clear();
        record.originalTag = node.tag();
    }
    return record;
}

const OccupiedNodes& GridClaims::NodesOf(IWorldInteractable& instance) {
    _occupiedNodes.clear();
    instance.GetOccupiedNodes(_occupiedNodes);
    return _occupiedNodes;
}

} // namespace Tarn
