/*
 * Turns spawn settings into items in the world. For each item of a batch it takes the origin, or a
 * random point in a ring round it, moves that to a fitting grid node and may test the result
 * against the ring again. The place found then goes through the same method that serves callers
 * with a fixed position. The methods are const, so nothing is remembered between calls.
 */
#include "game/world/items/WorldInteractableSpawnInfo.h"

#include "engine/math/Random.h"
#include "engine/navigation/GridNode.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

constexpr int kMaxSpawnTries = 10;

DESCRIBE(WorldInteractableSpawnInfo) {
    type.Field("_spawnableTemplate", &WorldInteractableSpawnInfo::_spawnableTemplate)
        .Field("_spawnHeight", &WorldInteractableSpawnInfo::_spawnHeight)
        .Field("_unoccupiedSpacesOnly", &WorldInteractableSpawnInfo::_unoccupiedSpacesOnly)
        .Field("_walkableSpacesOnly", &WorldInteractableSpawnInfo::_walkableSpacesOnly)
        .Field("_spawnSnapToGrid", &WorldInteractableSpawnInfo::_spawnSnapToGrid)
        .Field("_spawnMinRadius", &WorldInteractableSpawnInfo::_spawnMinRadius)
        .Field("_spawnMaxRadius", &WorldInteractableSpawnInfo::_spawnMaxRadius)
        .Field("_restrictToSpawnRadiusArea", &WorldInteractableSpawnInfo::_restrictToSpawnRadiusArea)
        .Field("_numToSpawnAtATime", &WorldInteractableSpawnInfo::_numToSpawnAtATime)
        .Field("_removeOverlappingObjectsOnSpawn", &WorldInteractableSpawnInfo::_removeOverlappingObjectsOnSpawn)
        .Field("_spawnWithPhysics", &WorldInteractableSpawnInfo::_spawnWithPhysics);
}

std::vector<Ref<WorldInteractable>> WorldInteractableSpawnInfo::Spawn(Vector3 originWorldPos) const {
    std::vector<Ref<WorldInteractable>> items;
    if (!_spawnableTemplate)
        return items;

    // Each item looks for its own place, and a failure does not stop the rest. The result can thus
    // be shorter than the number asked for, and can hold empty entries, as what SpawnManual
    // returns is not checked here.
    for (int i = 0; i < _numToSpawnAtATime; ++i) {
        if (const std::optional<Vector3> position = TryGetSpawnPos(originWorldPos))
            items.push_back(SpawnManual(*position));
        else
            Log::Error("cannot spawn at " + originWorldPos.ToString());
    }
    return items;
}

Ref<WorldInteractable> WorldInteractableSpawnInfo::SpawnManual(Vector3 spawnPos) const {
    if (!_spawnableTemplate)
        return nullptr;

    const Ref<WorldInteractable> item = ServiceLocator::Get<WorldManager>()->SpawnItem(
        *_spawnableTemplate, spawnPos, nullptr, _removeOverlappingObjectsOnSpawn);
    if (_spawnWithPhysics && item && !item->isRemoved())
        item->BounceAway();
    return item;
}

std::optional<Vector3> WorldInteractableSpawnInfo::TryGetSpawnPos(Vector3 origin) const {
    const bool hasRadius = _spawnMaxRadius > 0;
    // Without a radius the candidate is the origin itself, so trying again would gain nothing. A
    // minimum radius has no effect while the maximum is 0.
    for (int tries = hasRadius ? kMaxSpawnTries : 1; tries > 0; --tries) {
        const Vector3 candidate = hasRadius ? PickInRing(origin) : origin;
        const GridNode node = GetClosestSpawnPoint(candidate);
        if (!node)
            continue;

        const Vector3 position = _spawnSnapToGrid ? node.position() : node.ClosestPoint(candidate);
        // The nearest node can lie outside the ring although the candidate was inside, so the
        // final position is what gets tested. The height is the setting itself, not an offset from
        // the origin.
        if (!hasRadius || !_restrictToSpawnRadiusArea || IsInRing(position - origin))
            return Vector3(position.x, _spawnHeight, position.z);
    }
    return std::nullopt;
}

Vector3 WorldInteractableSpawnInfo::PickInRing(Vector3 origin) const {
    const Vector2 direction = Random::InsideUnitCircle().normalized();
    // The y of a Vector2 stands for the world's z here and in the return below.
    const Vector2 point = origin.xz() + direction * Random::Range(_spawnMinRadius, _spawnMaxRadius);
    return {point.x, 0, point.y};
}

bool WorldInteractableSpawnInfo::IsInRing(Vector3 offset) const {
    // Compares squares to spare the root, with both bounds included. For radii 1 and 3, an offset
    // of (2, 0, 1) gives 5, between 1 and 9, and passes; (3, 0, 1) gives 10 and fails.
    const float sqrDistance = offset.sqrMagnitude();
    return sqrDistance >= _spawnMinRadius * _spawnMinRadius && sqrDistance <= _spawnMaxRadius * _spawnMaxRadius;
}

// The first flag wins: when both are set, the walkable one is not looked at. The result can be
// empty, which costs TryGetSpawnPos one try.
GridNode WorldInteractableSpawnInfo::GetClosestSpawnPoint(Vector3 point) const {
    if (_unoccupiedSpacesOnly)
        return PathingUtility::GetNearestQuimbleWalkableNode(point);
    if (_walkableSpacesOnly)
        return PathingUtility::GetNearestValidWorldInteractableNodeStrict(point);
    return PathingUtility::WorldPosToGraphNode(point);
}

} // namespace Tarn
