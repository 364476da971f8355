#pragma once

#include "engine/math/Matrix.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

enum class NavMeshCollectObjects {
    /// Every active object of the scene.
    All,
    /// Its object and those below it.
    Children,
};

enum class NavMeshGeometry {
    /// The enabled colliders, triggers left out.
    Colliders,
    /// The meshes of the `NavMeshSource`s.
    Meshes,
};

/// Bakes a mesh for one agent type from what lies in the scene, when it is enabled or told to. All enabled surfaces of
/// a type make one mesh.
class NavMeshSurface final : public Component {
    REFLECTED(NavMeshSurface, Component);

public:
    int agentTypeID = 0;
    NavMeshCollectObjects collectObjects = NavMeshCollectObjects::All;
    NavMeshGeometry useGeometry = NavMeshGeometry::Colliders;
    /// Of the layers that it bakes from.
    int layerMask = -1;
    int defaultArea = NavMeshAreas::kWalkable;
    /// The cells that it bakes in; 0 for a third of the agent's radius.
    float voxelSize = 0;
    bool overrideVoxelSize = false;

    /// Takes the geometry anew at the next query, also when nothing seems to have changed.
    void BuildNavMesh();
    /// Leaves the mesh until `BuildNavMesh`.
    void RemoveData();
    /// Whether the last bake of its type gave a mesh.
    bool hasData() const { return _hasData; }

private:
    friend class NavMeshWorld;

    void OnEnable();
    void OnDisable();

    bool _hasData = false;
};

/// Where a surface that bakes meshes finds them: a mesh given by its file, or a flat quad of `size`.
class NavMeshSource final : public Component {
    REFLECTED(NavMeshSource, Component);

public:
    Ref<Mesh> mesh;
    /// Of the quad, when there is no mesh, on the object's local x and z.
    Vector2 size = {1, 1};
    /// Overrides the surface's default area, when it is not -1.
    int area = -1;

private:
    void OnEnable();
    void OnDisable();
};

/// A way between two points that the mesh does not join, such as a jump or a ladder.
class NavMeshLink final : public Component {
    REFLECTED(NavMeshLink, Component);

public:
    int agentTypeID = 0;
    /// In the object's space.
    Vector3 startPoint = {0, 0, -2.5F};
    Vector3 endPoint = {0, 0, 2.5F};
    /// 0 makes a single point at each end.
    float width = 0;
    bool bidirectional = true;
    int area = NavMeshAreas::kJump;
    /// Follows its object as it moves; else it stays where it was baked until `UpdateLink`.
    bool autoUpdate = false;

    /// Puts it where its object now is.
    void UpdateLink();

private:
    friend class NavMeshWorld;

    void OnEnable();
    void OnDisable();

    Matrix4 _bakedAt;
};

enum class NavMeshObstacleShape { Box, Capsule };

/// Cuts its shape out of the meshes while it is enabled. Moving it cuts anew.
class NavMeshObstacle final : public Component {
    REFLECTED(NavMeshObstacle, Component);

public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    /// In the object's space.
    Vector3 center;
    /// Of the box.
    Vector3 size = {1, 1, 1};
    /// Of the capsule.
    float radius = 0.5F;
    float height = 2;
    bool carving = true;

private:
    friend class NavMeshWorld;

    void OnEnable();
    void OnDisable();

    Matrix4 _carvedAt;
};

} // namespace Engine
