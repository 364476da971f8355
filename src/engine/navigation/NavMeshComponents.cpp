/*
 * Ties the navigation components to `NavMeshWorld` and describes their public settings by name.
 * Each component adds itself when it is enabled and removes itself when it is disabled. A surface
 * or a link can also invalidate its agent type's mesh in between, which is then baked at the next
 * query that needs it.
 */
#include "engine/navigation/NavMeshComponents.h"

#include "engine/navigation/NavMeshWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE_ENUM(NavMeshCollectObjects, All, Children);
DESCRIBE_ENUM(NavMeshGeometry, Colliders, Meshes);
DESCRIBE_ENUM(NavMeshObstacleShape, Box, Capsule);

DESCRIBE(NavMeshSurface) {
    type.PublicField("agentTypeID", &NavMeshSurface::agentTypeID)
        .PublicField("collectObjects", &NavMeshSurface::collectObjects)
        .PublicField("useGeometry", &NavMeshSurface::useGeometry)
        .PublicField("layerMask", &NavMeshSurface::layerMask)
        .PublicField("defaultArea", &NavMeshSurface::defaultArea)
        .PublicField("voxelSize", &NavMeshSurface::voxelSize)
        .PublicField("overrideVoxelSize", &NavMeshSurface::overrideVoxelSize)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

DESCRIBE(NavMeshSource) {
    type.PublicField("mesh", &NavMeshSource::mesh)
        .PublicField("size", &NavMeshSource::size)
        .PublicField("area", &NavMeshSource::area);
}

DESCRIBE(NavMeshLink) {
    type.PublicField("agentTypeID", &NavMeshLink::agentTypeID)
        .PublicField("startPoint", &NavMeshLink::startPoint)
        .PublicField("endPoint", &NavMeshLink::endPoint)
        .PublicField("width", &NavMeshLink::width)
        .PublicField("bidirectional", &NavMeshLink::bidirectional)
        .PublicField("area", &NavMeshLink::area)
        .PublicField("autoUpdate", &NavMeshLink::autoUpdate);
}

DESCRIBE(NavMeshObstacle) {
    type.PublicField("shape", &NavMeshObstacle::shape)
        .PublicField("center", &NavMeshObstacle::center)
        .PublicField("size", &NavMeshObstacle::size)
        .PublicField("radius", &NavMeshObstacle::radius)
        .PublicField("height", &NavMeshObstacle::height)
        .PublicField("carving", &NavMeshObstacle::carving);
}

// `OnEnable` may have added the surface already, so `Add` can get one that it knows. A disabled
// surface is not added, but its type is still invalidated, and with it the mesh that other
// surfaces of the type share.
void NavMeshSurface::BuildNavMesh() {
    // Also after `RemoveData`.
    if (isActiveAndEnabled())
        NavMeshWorld::Get().Add(*this);
    NavMeshWorld::Get().Invalidate(agentTypeID);
}

// The component stays enabled, so turning it off and on also brings it back, through `OnEnable`.
// The flag is cleared here so that `hasData()` answers false at once, without waiting for a bake.
void NavMeshSurface::RemoveData() {
    NavMeshWorld::Get().Remove(*this);
    _hasData = false;
}

void NavMeshSurface::OnEnable() {
    NavMeshWorld::Get().Add(*this);
}

// After `RemoveData` this removes the surface a second time.
void NavMeshSurface::OnDisable() {
    NavMeshWorld::Get().Remove(*this);
    _hasData = false;
}

void NavMeshSource::OnEnable() {
    NavMeshWorld::Get().Add(*this);
}

void NavMeshSource::OnDisable() {
    NavMeshWorld::Get().Remove(*this);
}

// Stores the new placement before it invalidates, so that the bake that follows can use it.
void NavMeshLink::UpdateLink() {
    _bakedAt = transform().localToWorld();
    NavMeshWorld::Get().Invalidate(agentTypeID);
}

void NavMeshLink::OnEnable() {
    NavMeshWorld::Get().Add(*this);
}

void NavMeshLink::OnDisable() {
    NavMeshWorld::Get().Remove(*this);
}

// An obstacle has no agent type and invalidates none here; adding and removing it is all that this
// tells the world.
void NavMeshObstacle::OnEnable() {
    NavMeshWorld::Get().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    NavMeshWorld::Get().Remove(*this);
}

} // namespace Engine
