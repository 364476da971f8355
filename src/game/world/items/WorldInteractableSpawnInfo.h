#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Engine {
class GridNode;
}

namespace Tarn {

class WorldInteractable;

/// A recipe for making items: which, how many, and where.
class WorldInteractableSpawnInfo {
    REFLECTED(WorldInteractableSpawnInfo);

public:
    int numToSpawnAtATime() const { return _numToSpawnAtATime; }

    /// One batch round the origin. An item for which there is no place is left out, with an error.
    std::vector<Ref<WorldInteractable>> Spawn(Vector3 originWorldPos) const;
    /// One item, exactly there. Empty without a template.
    Ref<WorldInteractable> SpawnManual(Vector3 spawnPos) const;

private:
    std::optional<Vector3> TryGetSpawnPos(Vector3 origin) const;
    Vector3 PickInRing(Vector3 origin) const;
    bool IsInRing(Vector3 offset) const;
    GridNode GetClosestSpawnPoint(Vector3 point) const;

    Ref<SceneObject> _spawnableTemplate;
    float _spawnHeight = 2;
    /// Only where a creature may stand, or else only where an item may lie.
    bool _unoccupiedSpacesOnly = false;
    bool _walkableSpacesOnly = true;
    bool _spawnSnapToGrid = false;
    float _spawnMinRadius = 0;
    float _spawnMaxRadius = 0;
    bool _restrictToSpawnRadiusArea = false;
    int _numToSpawnAtATime = 1;
    bool _removeOverlappingObjectsOnSpawn = false;
    /// Gives each item a small hop.
    bool _spawnWithPhysics = false;
};

} // namespace Tarn
