#pragma once

#include "engine/navigation/NavMeshComponents.h"

#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

/// The baked meshes, one for each agent type that has an enabled surface, and what goes into them.
class NavMeshWorld {
public:
    static NavMeshWorld& Get();

    NavMeshWorld();
    ~NavMeshWorld();

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshSource& source);
    void Remove(NavMeshSource& source);
    void Add(NavMeshLink& link);
    void Remove(NavMeshLink& link);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    /// Bakes the type's mesh at the next query.
    void Invalidate(int agentTypeID);
    void InvalidateAll();

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter);
    bool CalculatePath(Vector3 source, Vector3 target, const NavMeshQueryFilter& filter, NavMeshPath& path);
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, const NavMeshQueryFilter& filter);
    bool FindClosestEdge(Vector3 source, NavMeshHit& hit, const NavMeshQueryFilter& filter);

    std::span<const NavMeshAgentType> agentTypes() const { return _agentTypes; }
    void SetAgentType(const NavMeshAgentType& type);
    int GetAreaFromName(std::string_view name) const;
    void SetAreaName(int area, std::string name);
    int bakeCount() const { return _bakeCount; }

private:
    struct Baked;

    struct Query;

    /// Null when the type has no surface, or nothing to walk on.
    Baked* MeshFor(int agentTypeID);
    /// Finds the type's mesh and on it the polygon where a way from `source` begins; false when either is missing.
    bool StartQuery(Vector3 source, const NavMeshQueryFilter& filter, Query& query);
    void Bake(Baked& baked);
    /// Notes links and obstacles that have moved.
    void NoteMoves();

    std::vector<NavMeshAgentType> _agentTypes;
    std::vector<std::string> _areaNames;
    std::vector<Ref<NavMeshSurface>> _surfaces;
    std::vector<Ref<NavMeshSource>> _sources;
    std::vector<Ref<NavMeshLink>> _links;
    std::vector<Ref<NavMeshObstacle>> _obstacles;
    std::vector<std::unique_ptr<Baked>> _baked;
    int _bakeCount = 0;
};

} // namespace Engine
