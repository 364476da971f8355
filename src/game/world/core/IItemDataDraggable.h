#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Tarn {

/// What can be dragged out of the toolbar as the placement ghost: an item or a tool.
class IItemDataDraggable {
public:
    virtual ~IItemDataDraggable() = default;

    /// Whether the creatures within the radius stand still while it is held.
    virtual bool pauseNearbyQuimblesDuringSpawn() const = 0;
    virtual float pauseNearbyQuimblesDuringSpawnRadius() const = 0;
    /// The height at which it floats.
    virtual float liftHeight() const = 0;
    virtual SceneObject& sceneObject() const = 0;
    virtual Transform& transform() const = 0;
    virtual bool snapToGrid() const = 0;

    /// Shows, and answers, whether it could be let go there.
    virtual bool UpdateGhostState(Vector2 screenPos) = 0;
    virtual void SetupGhost() = 0;
    virtual void TeardownGhost() = 0;
    virtual bool CanSpawn(Vector2 screenPos) = 0;

    /// Its footprint, and how far that is from its position.
    virtual Bounds GetBounds() = 0;
    virtual Vector3 GetOffset() const = 0;
};

} // namespace Tarn
