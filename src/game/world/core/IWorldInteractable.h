#pragma once

#include "engine/navigation/GridNodeMap.h"
#include "engine/scene/Transform.h"
#include "game/Prelude.h"

#include <string>

namespace Tarn {

class Quimble;
class QuimbleBaseAction;
class QuimbleGroupCoordinator;

/// The grid tag that something claims on each of its nodes: `nodes[node] = tag`.
using OccupiedNodes = GridNodeMap<int>;

/// Something that takes up room on the island and that creatures may use: an item, or another creature. Whether one
/// is destroyed is a question for its `Ref`.
class IWorldInteractable {
public:
    virtual ~IWorldInteractable() = default;

    virtual Transform& transform() const = 0;
    /// Its kind, and its own identity.
    virtual const std::string& nameId() const = 0;
    virtual const std::string& uid() const = 0;

    /// The activity that it offers, and who hands out its places. Either may be empty.
    virtual Ref<QuimbleBaseAction> interactionState() const = 0;
    virtual Ref<QuimbleGroupCoordinator> activityCoodinator() const = 0;
    virtual bool CanQuimbleInteractWith(Quimble& quimble) = 0;
    virtual int GetInteractionPriority() const = 0;
    /// From 0, with every place taken, to 1.
    virtual float GetFullnessScore() const = 0;

    virtual bool isMoving() const = 0;
    virtual bool isDragging() const = 0;
    /// Whether creatures know of it beyond their own search, up to `globallyVisibleTileDistance` steps away.
    virtual bool isGloballyVisible() const = 0;
    virtual int globallyVisibleTileDistance() const = 0;
    virtual bool attemptInteractionIfNoPath() const = 0;
    /// Adds those where it is now.
    virtual void GetOccupiedNodes(OccupiedNodes& output) = 0;

    virtual void SetHovered(bool isHovered) = 0;
    /// Scales how long a tool has to be held over it.
    virtual float GetHoldTimeMultiplier() const = 0;
};

} // namespace Tarn
