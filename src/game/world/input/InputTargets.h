#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/Prelude.h"

namespace Tarn {

/// A component that answers a short tap on its object's collider.
class ITappable {
public:
    virtual ~ITappable() = default;

    virtual bool CanTap() = 0;
    virtual void OnTap(const RaycastHit& hit) = 0;
};

/// A component that a long press picks up. Its points lie on the ground.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual bool CanStartDrag() = 0;
    /// One of a group keeps its distance from the finger.
    virtual void OnStartDrag(const RaycastHit& hit, bool isGroupDrag) = 0;
    virtual void OnDrag(Vector3 groundPoint) = 0;
    virtual void OnEndDrag(Vector3 groundPoint) = 0;
};

/// A component that is stroked by a pan which begins on it.
class IPettable {
public:
    virtual ~IPettable() = default;

    virtual bool CanPet() = 0;
    virtual void OnStartPet() = 0;
    virtual void OnPet() = 0;
    virtual void OnEndPet() = 0;
};

} // namespace Tarn
