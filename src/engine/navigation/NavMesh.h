#pragma once

#include "engine/navigation/NavMeshHit.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Who walks a mesh. Each type has a mesh of its own, baked for its size.
struct NavMeshAgentType {
    int id = 0;
    std::string name = "Humanoid";
    float radius = 0.5F;
    float height = 2;
    /// The highest step it takes.
    float maxClimb = 0.4F;
    /// In degrees.
    float maxSlope = 45;
};

/// The areas of a mesh, 0 to 15. A mask has bit `1 << area` for each.
namespace NavMeshAreas {
inline constexpr int kWalkable = 0;
/// What a surface bakes for it is left out of the mesh.
inline constexpr int kNotWalkable = 1;
inline constexpr int kJump = 2;
inline constexpr int kCount = 16;
inline constexpr int kAllAreas = -1;
} // namespace NavMeshAreas

/// Which polygons a query may use, and what each area costs a path.
struct NavMeshQueryFilter {
    NavMeshQueryFilter();
    NavMeshQueryFilter(int agentTypeID, int areaMask);

    int agentTypeID = 0;
    int areaMask = NavMeshAreas::kAllAreas;

    /// 1 unless it is set. A path pays it for each unit through the area.
    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    bool operator==(const NavMeshQueryFilter&) const = default;

private:
    std::array<float, NavMeshAreas::kCount> _costs;
};

enum class NavMeshPathStatus {
    /// It reaches the end.
    Complete,
    /// It ends where the mesh comes nearest to the end.
    Partial,
    /// There is no way, or no mesh at one of the ends.
    Invalid,
};

/// A way over a mesh, as the points where it turns, from the start to the end.
class NavMeshPath {
public:
    NavMeshPathStatus status() const { return _status; }
    std::span<const Vector3> corners() const { return _corners; }
    /// Copies as many corners as fit, and answers how many.
    int GetCornersNonAlloc(std::span<Vector3> into) const;
    /// Leaves it invalid.
    void ClearCorners();

private:
    friend class NavMeshWorld;

    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> _corners;
};

/// The navigation meshes of the enabled `NavMeshSurface`s, with their links and obstacles. A mesh is baked again when
/// the next query needs it after a change. Main thread only.
namespace NavMesh {

/// The nearest point of the mesh within `maxDistance` of `source`. `hit.mask` is the area bit of its polygon.
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter);
/// For the first agent type.
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);

/// False when the path is invalid. With no mesh near an end it is invalid, without corners.
bool CalculatePath(Vector3 source, Vector3 target, const NavMeshQueryFilter& filter, NavMeshPath& path);
bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);

/// Walks along the mesh from `source` towards `target`. True when an edge stops it, and `hit` is where.
bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, const NavMeshQueryFilter& filter);

/// The nearest edge of the mesh to the point nearest to `source`.
bool FindClosestEdge(Vector3 source, NavMeshHit& hit, const NavMeshQueryFilter& filter);

/// The first is "Humanoid", id 0.
std::span<const NavMeshAgentType> agentTypes();
/// Null when there is none.
const NavMeshAgentType* GetAgentType(int id);
/// Adds or replaces the type of its id.
void SetAgentType(const NavMeshAgentType& type);

/// "Walkable", "Not Walkable", "Jump", or one set here. -1 when there is none.
int GetAreaFromName(std::string_view name);
void SetAreaName(int area, std::string name);

/// How many times any mesh was baked.
int bakeCount();

} // namespace NavMesh

} // namespace Engine
