#pragma once

#include "game/world/core/IWorldInteractable.h"

#include <span>
#include <vector>

namespace Tarn {

/// Who stands on each node. A claimed node's tag is always the result of its claims over the tag that it had before.
/// It allocates nothing once a node has been visited.
class GridClaims {
public:
    struct Claim {
        Ref<IWorldInteractable> claimant;
        int tag = 0;
    };

    /// Whether a claim of `newTag` replaces `currentTag`.
    static bool CanOverwriteTag(int currentTag, int newTag);

    /// Both work on the nodes that it occupies now, and answer whether a route may have opened or closed.
    bool Add(IWorldInteractable& instance);
    bool Remove(IWorldInteractable& instance);
    /// Leaves the nodes' tags as they are.
    void Clear() { _itemsByLocations.clear(); }

    /// The oldest first. Good until the next change.
    std::span<const Claim> ClaimsOn(const GridNode& node) const;
    /// Changes the tag that the node has without its claims, if that is `from`.
    void ReplaceOriginalTag(const GridNode& node, int from, int to);

private:
    struct NodeInformation {
        GridNode node;
        std::vector<Claim> items;
        int originalTag = 0;

        int GetBestTag() const;
    };

    bool IsClaimed(const GridNode& node) const;
    NodeInformation& GetOrAddRecord(const GridNode& node);
    const OccupiedNodes& NodesOf(IWorldInteractable& instance);

    /// By the nodes' indices.
    std::vector<NodeInformation> _itemsByLocations;
    OccupiedNodes _occupiedNodes;
};

} // namespace Tarn
