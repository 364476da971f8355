/*
 * Bakes walkable meshes with Recast, one per agent type, and answers position, path, ray and edge
 * queries on them through Detour. Adding or removing a component only marks meshes dirty; the next
 * query goes through MeshFor, which first notes moved links and obstacles and then rebakes the
 * mesh it needs. Bake collects world-space triangles, voxelizes them, cuts out obstacles, adds
 * links and hands the result to Detour. Area numbers are shifted by one inside Recast and Detour,
 * while polygon flags hold the unshifted area bit that query filters test.
 */
#include "engine/navigation/NavMeshWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// Sizes the node pool of each Detour query as well as the polygon and corner buffers, so a very
// long route can come back as a partial one.
constexpr int kMaxPolys = 2048;
// Equals Detour's DT_VERTS_PER_POLYGON; dtCreateNavMeshData refuses polygons with more vertices.
constexpr int kMaxVertsPerPoly = 6;
/// How far above and below a point a path's ends look for the mesh.
constexpr float kPathEndReach = 2;

/// Recast keeps 0 for "not walkable"; our area `a` is its `a + 1`.
unsigned char RecastArea(int area) {
    // An area out of range counts as not walkable, so it cannot turn into some other area when
    // cast to a byte.
    if (area == NavMeshAreas::kNotWalkable || area < 0 || area >= NavMeshAreas::kCount)
        return RC_NULL_AREA;
    // Detour stores a polygon's area in six bits, so the shifted number has to stay below 64.
    return static_cast<unsigned char>(area + 1);
}

// Undoes RecastArea: a stored 3 reads as area 2 again, and the null area as not walkable.
int OurArea(unsigned char recastArea) {
    return recastArea == RC_NULL_AREA ? NavMeshAreas::kNotWalkable : recastArea - 1;
}

// The triangles that one bake works on, in world space. Vertices take three floats each and
// triangles three indices; areas has one entry per triangle, already shifted for Recast, so its
// size is the triangle count.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    Bounds bounds;
    // Becomes true with the first point; until then the bounds mean nothing.
    bool hasAny = false;

    void Add(std::span<const Vector3> points, std::span<const int> indices, int area) {
        // Indices count from the first point of their own piece, so they are moved past the
        // vertices already stored: index 0 of a second box becomes 8.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vector3 point : points) {
            vertices.insert(vertices.end(), {point.x, point.y, point.z});
            // The first point replaces the default bounds, which would otherwise stay part of the
            // result.
            if (!hasAny)
                bounds = Bounds(point, Vector3::zero);
            bounds.Encapsulate(point);
            hasAny = true;
        }
        // An incomplete triangle at the end is dropped: with 7 indices the loop runs for 0 and 3
        // and stops at 6.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles.insert(triangles.end(), {first + indices[i], first + indices[i + 1], first + indices[i + 2]});
            areas.push_back(RecastArea(area));
        }
    }
};

// Faces of a cube, wound so that the normals point out for a y-up world as Recast expects (counter-clockwise seen
// from outside, in a left-handed frame).
constexpr int kBoxTriangles[] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                 2, 3, 7, 2, 7, 6, 1, 2, 6, 1, 6, 5, 3, 0, 4, 3, 4, 7};

void AddBox(Geometry& geometry, Vector3 center, Vector3 half, Quaternion rotation, int area) {
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order. kBoxTriangles
    // depends on this numbering, so change both together.
    const Vector3 corners[] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                               {-1, 1, -1},  {-1, 1, 1},  {1, 1, 1},  {1, 1, -1}};
    Vector3 points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = center + rotation * Vector3(corners[i].x * half.x, corners[i].y * half.y, corners[i].z * half.z);
    geometry.Add(points, kBoxTriangles, area);
}

void AddShape(Geometry& geometry, const Shape& shape, int area) {
    // A round shape bakes as the box that its core and radius fill: walking over a ball is rare, and the box's top
    // is where an agent would stand.
    const Vector3 half = shape.halfExtents + Vector3::one * shape.radius;
    // A shape with radius 0.5 and no half extents arrives here as a cube with sides of 1.
    AddBox(geometry, shape.center, half, shape.rotation, area);
}

// Takes the source's mesh when there is one, and otherwise a flat rectangle in the local XZ plane.
void AddSource(Geometry& geometry, const NavMeshSource& source, int area) {
    const Transform& transform = source.transform();
    if (const Mesh* mesh = source.mesh.Get()) {
        std::vector<Vector3> points;
        points.reserve(mesh->vertices().size());
        for (const Vertex& vertex : mesh->vertices())
            points.push_back(transform.TransformPoint(vertex.position));
        // A copy, because the loop below reorders indices and the mesh itself must keep its
        // winding.
        std::vector<int> indices(mesh->indices().begin(), mesh->indices().end());
        // A mesh is drawn with either winding; the walkable side must face up, so turn each triangle that way.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = points[static_cast<std::size_t>(indices[i])];
            const Vector3 b = points[static_cast<std::size_t>(indices[i + 1])];
            const Vector3 c = points[static_cast<std::size_t>(indices[i + 2])];
            // With a at the origin, b at (0, 0, 1) and c at (1, 0, 0) the cross product is (0, 1,
            // 0) and the order stays; with b and c exchanged y is -1 and they are swapped. Recast
            // computes the normal in the same way and would reject a triangle that faces down.
            if (Vector3::Cross(b - a, c - a).y < 0)
                std::swap(indices[i + 1], indices[i + 2]);
        }
        geometry.Add(points, indices, area);
        return;
    }
    // The size's y runs along local z: a size of (10, 4) spans -5 to 5 in x and -2 to 2 in z.
    const Vector2 half = source.size / 2;
    const Vector3 points[] = {
        transform.TransformPoint({-half.x, 0, -half.y}), transform.TransformPoint({-half.x, 0, half.y}),
        transform.TransformPoint({half.x, 0, half.y}), transform.TransformPoint({half.x, 0, -half.y})};
    // Wound to face up while the source is upright. Triangles are not turned here as they are for
    // meshes, so a rectangle turned upside down gives no walkable ground.
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    geometry.Add(points, kQuad, area);
}

// Climbs the parent chain from the object, so the root counts as inside itself.
bool IsInside(const SceneObject& object, const SceneObject& root) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (&at->sceneObject() == &root)
            return true;
    }
    return false;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// One agent type's mesh and the query object that searches it, both owned here. A null query means
// that there is nothing to search, which is what MeshFor tests.
struct NavMeshWorld::Baked {
    int agentTypeID = 0;
    // Starts true so that the first query for the type bakes it.
    bool isDirty = true;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;

    ~Baked() { Clear(); }
    void Clear() {
        // The query points into the mesh, so it is freed first. Both functions accept null and the
        // pointers are reset, so clearing an empty or half-built entry, or clearing twice, does no
        // harm.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
    }
};

NavMeshWorld& NavMeshWorld::Get() {
    static NavMeshWorld world;
    return world;
}

// Starts with one default agent type and three named areas. The resize gives each area below
// kCount a slot, with an empty name where none is set, so SetAreaName can assign without growing
// the list.
NavMeshWorld::NavMeshWorld() : _agentTypes{NavMeshAgentType{}}, _areaNames{"Walkable", "Not Walkable", "Jump"} {
    _areaNames.resize(NavMeshAreas::kCount);
}

// Defined here rather than in the header because destroying the unique_ptr elements needs the
// complete Baked type.
NavMeshWorld::~NavMeshWorld() = default;

namespace {

// Keeps a component that is added twice from being listed, and so baked, twice.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end())
        list.emplace_back(&item);
}

// Also drops references whose object is gone, since they can no longer be matched to an item.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& each) { return !each || each.Get() == &item; });
}

} // namespace

void NavMeshWorld::Add(NavMeshSurface& surface) {
    AddOnce(_surfaces, surface);
    // Marks the type that the surface has at this moment. When agentTypeID changes, both the old
    // and the new type need marking.
    Invalidate(surface.agentTypeID);
}

void NavMeshWorld::Remove(NavMeshSurface& surface) {
    RemoveFrom(_surfaces, surface);
    Invalidate(surface.agentTypeID);
}

void NavMeshWorld::Add(NavMeshSource& source) {
    AddOnce(_sources, source);
    // A source has no agent type of its own and any surface may collect it, so all meshes are
    // marked.
    InvalidateAll();
}

void NavMeshWorld::Remove(NavMeshSource& source) {
    RemoveFrom(_sources, source);
    InvalidateAll();
}

void NavMeshWorld::Add(NavMeshLink& link) {
    AddOnce(_links, link);
    // Bake places the link's ends with this stored matrix and not with the live transform, so a
    // moved link stays where it was until the matrix is renewed.
    link._bakedAt = link.transform().localToWorld();
    Invalidate(link.agentTypeID);
}

void NavMeshWorld::Remove(NavMeshLink& link) {
    RemoveFrom(_links, link);
    Invalidate(link.agentTypeID);
}

void NavMeshWorld::Add(NavMeshObstacle& obstacle) {
    AddOnce(_obstacles, obstacle);
    // Serves only to detect movement in NoteMoves; Bake reads the obstacle's live transform.
    obstacle._carvedAt = obstacle.transform().localToWorld();
    InvalidateAll();
}

void NavMeshWorld::Remove(NavMeshObstacle& obstacle) {
    RemoveFrom(_obstacles, obstacle);
    InvalidateAll();
}

// A type that no query has asked for has no entry to mark and needs none, since new entries start
// dirty.
void NavMeshWorld::Invalidate(int agentTypeID) {
    for (const std::unique_ptr<Baked>& baked : _baked) {
        if (baked->agentTypeID == agentTypeID)
            baked->isDirty = true;
    }
}

void NavMeshWorld::InvalidateAll() {
    for (const std::unique_ptr<Baked>& baked : _baked)
        baked->isDirty = true;
}

// Replaces the type with the same id or appends a new one. Appending can move the list's storage,
// so a span taken earlier from agentTypes() must not be used afterwards.
void NavMeshWorld::SetAgentType(const NavMeshAgentType& type) {
    auto same = std::find_if(_agentTypes.begin(), _agentTypes.end(), [&](const auto& t) { return t.id == type.id; });
    if (same == _agentTypes.end())
        _agentTypes.push_back(type);
    else
        *same = type;
    // Radius, height, climb and slope are built into the mesh, so a change needs a new bake.
    Invalidate(type.id);
}

int NavMeshWorld::GetAreaFromName(std::string_view name) const {
    for (std::size_t i = 0; i < _areaNames.size(); ++i) {
        // Unnamed slots hold empty strings, so an empty name would match the first of them; it
        // gives -1 instead. Of two areas with the same name the lower one wins.
        if (!name.empty() && _areaNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

void NavMeshWorld::SetAreaName(int area, std::string name) {
    // A number out of range is ignored. Names do not go into the mesh, so nothing is marked dirty.
    if (area >= 0 && area < NavMeshAreas::kCount)
        _areaNames[static_cast<std::size_t>(area)] = std::move(name);
}

// Movement is found by comparing matrices at each query, not by being told of it. Dead references
// go first, because the loops here and those over links and obstacles in Bake use the entries
// without a null check.
void NavMeshWorld::NoteMoves() {
    std::erase_if(_links, [](const Ref<NavMeshLink>& link) { return !link; });
    std::erase_if(_obstacles, [](const Ref<NavMeshObstacle>& obstacle) { return !obstacle; });
    for (const Ref<NavMeshLink>& link : _links) {
        // This runs while _links is being walked, so UpdateLink must not make that list grow or
        // shrink.
        if (link->autoUpdate && !(link->transform().localToWorld() == link->_bakedAt))
            link->UpdateLink();
    }
    for (const Ref<NavMeshObstacle>& obstacle : _obstacles) {
        if (obstacle->carving && !(obstacle->transform().localToWorld() == obstacle->_carvedAt)) {
            // Storing the new matrix makes one move cause one round of baking; without it every
            // later query would mark all meshes again.
            obstacle->_carvedAt = obstacle->transform().localToWorld();
            InvalidateAll();
        }
    }
}

// Every query gets its mesh here. Entries are held by unique_ptr, so the returned pointer stays
// valid when _baked grows for another type.
NavMeshWorld::Baked* NavMeshWorld::MeshFor(int agentTypeID) {
    NoteMoves();
    auto found =
        std::find_if(_baked.begin(), _baked.end(), [&](const auto& b) { return b->agentTypeID == agentTypeID; });
    Baked* baked = nullptr;
    if (found == _baked.end()) {
        baked = _baked.emplace_back(std::make_unique<Baked>()).get();
        baked->agentTypeID = agentTypeID;
    } else {
        baked = found->get();
    }
    // Has to come after NoteMoves, which may have just set this flag.
    if (baked->isDirty)
        Bake(*baked);
    // After a bake that gave nothing the flag is already false, so later queries return null at
    // once until something marks the type again.
    return baked->query ? baked : nullptr;
}

void NavMeshWorld::Bake(Baked& baked) {
    // Cleared before the early returns below, so a type that cannot be baked is not tried again at
    // every query.
    baked.isDirty = false;
    baked.Clear();
    std::erase_if(_surfaces, [](const Ref<NavMeshSurface>& surface) { return !surface; });
    std::erase_if(_sources, [](const Ref<NavMeshSource>& source) { return !source; });

    const NavMeshAgentType* agent = NavMesh::GetAgentType(baked.agentTypeID);
    if (!agent)
        return;

    Geometry geometry;
    float cellSize = 0;
    // Searching the scenes for colliders is put off until a surface needs them, and the result is
    // shared by the surfaces after it.
    std::vector<Ref<Collider>> colliders;
    bool collidersFound = false;
    for (const Ref<NavMeshSurface>& surface : _surfaces) {
        if (surface->agentTypeID != baked.agentTypeID)
            continue;
        // Without an override the agent's radius spans three voxels: a radius of 0.6 gives voxels
        // of 0.2.
        const float size =
            surface->overrideVoxelSize && surface->voxelSize > 0 ? surface->voxelSize : agent->radius / 3;
        // The surfaces of one type share a grid, so the finest size wins: 0.2 and 0.1 give 0.1.
        // Zero stands for no size yet.
        cellSize = cellSize == 0 ? size : std::min(cellSize, size);
        const SceneObject& root = surface->sceneObject();
        // Decides whether the surface collects a component: it must be enabled on an active
        // object, on a layer in the mask (layer 3 tests bit 8), and at or below the surface's
        // object unless all objects are collected.
        const auto takes = [&](const Component& component) {
            const SceneObject& object = component.sceneObject();
            if (!object.activeInHierarchy() || !component.enabled())
                return false;
            if ((surface->layerMask & (1 << object.layer())) == 0)
                return false;
            return surface->collectObjects == NavMeshCollectObjects::All || IsInside(object, root);
        };
        if (surface->useGeometry == NavMeshGeometry::Colliders) {
            if (!collidersFound) {
                colliders = FindAllInScenes<Collider>();
                collidersFound = true;
            }
            for (const Ref<Collider>& collider : colliders) {
                if (collider && !collider->isTrigger() && takes(*collider))
                    AddShape(geometry, collider->shape(), surface->defaultArea);
            }
        } else {
            for (const Ref<NavMeshSource>& source : _sources) {
                // A negative source area means that the surface's default applies.
                if (takes(*source))
                    AddSource(geometry, *source, source->area >= 0 ? source->area : surface->defaultArea);
            }
        }
    }
    // Reports the outcome to the surfaces of this type alone; those of other types keep theirs.
    const auto tellSurfaces = [&](bool hasData) {
        for (const Ref<NavMeshSurface>& surface : _surfaces) {
            if (surface->agentTypeID == baked.agentTypeID)
                surface->_hasData = hasData;
        }
    };
    // Also taken when no surface has this type, since nothing was collected then. The size is 0
    // when the agent's radius is 0 and no surface overrides it.
    if (!geometry.hasAny || cellSize <= 0) {
        tellSurfaces(false);
        return;
    }
    // Counts bakes that have something to work on, including those that fail further down.
    ++_bakeCount;

    rcConfig config{};
    config.cs = cellSize;
    config.ch = cellSize / 2;
    config.walkableSlopeAngle = agent->maxSlope;
    // Recast wants these three in voxels. Height and radius round up and climb rounds down, so
    // rounding does not let the agent through where it would not fit. With cs 0.25 and ch 0.125, a
    // height of 2 gives 16, a climb of 0.4 gives 3 and a radius of 0.6 gives 3.
    config.walkableHeight = static_cast<int>(std::ceil(agent->height / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(agent->maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(agent->radius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3F;
    // Both limits are in cells, so they shrink with the voxel size: at cs 0.25 they are 4 and 25
    // square units.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    Bounds bounds = geometry.bounds;
    bounds.Expand(agent->radius * 2);
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max() + Vector3::up * agent->height;
    // Copies three floats starting at x, which relies on x, y and z lying next to each other in
    // Vector3. The Detour calls that are given &point.x rely on the same.
    std::memcpy(config.bmin, &min.x, sizeof(float) * 3);
    std::memcpy(config.bmax, &max.x, sizeof(float) * 3);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // Recast's own logging and timers are off; failures are reported by the lambda below.
    rcContext context(false);
    // Only logs; the caller still has to break out of the block.
    const auto fail = [&](const char* step) {
        Log::Error(std::string("The navigation mesh could not be baked: ") + step + ".");
    };
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());

    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    unsigned char* data = nullptr;
    int dataSize = 0;
    // Stays false unless the block runs to its end. The block is a loop that runs once, so that
    // each break lands on the shared cleanup behind it.
    bool built = false;
    do {
        if (!rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin, config.bmax,
                                 config.cs, config.ch)) {
            fail("too large");
            break;
        }
        // Steep triangles are not walked on, whatever their area.
        std::vector<unsigned char> areas(geometry.areas.size(), 0);
        // Writes a walkable mark for triangles within the slope limit and leaves the others at 0.
        // The loop below then puts the real area in place of the mark.
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                                geometry.triangles.data(), triangleCount, areas.data());
        for (std::size_t i = 0; i < areas.size(); ++i)
            areas[i] = areas[i] == RC_NULL_AREA ? RC_NULL_AREA : geometry.areas[i];
        // Triangles with the null area are drawn in too, so walls and steep faces still take up
        // space and block the way.
        rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(), areas.data(),
                             triangleCount, *heightfield, config.walkableClimb);
        // The order matters: this filter makes low steps walkable, and the next two then take away
        // ledges and places too low to stand in. They work on the solid heightfield, so they come
        // before the compact one is built.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);
        if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield, *compact) ||
            !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
            fail("out of memory");
            break;
        }
        // Eroding has already pulled the ground back from walls by the agent's radius, and it does
        // not see what is cut out here. That is why both shapes below add the radius themselves.
        for (const Ref<NavMeshObstacle>& obstacle : _obstacles) {
            if (!obstacle->carving)
                continue;
            const Transform& transform = obstacle->transform();
            const Vector3 center = transform.TransformPoint(obstacle->center);
            const Vector3 scale = transform.worldScale();
            if (obstacle->shape == NavMeshObstacleShape::Capsule) {
                // The cylinder stands upright whatever the rotation and takes the larger
                // horizontal scale: radius 0.5 with scale (2, 1, 3) and an agent radius of 0.5
                // gives 2.
                const float radius = obstacle->radius * std::max(std::abs(scale.x), std::abs(scale.z)) + agent->radius;
                const float height = obstacle->height * std::abs(scale.y);
                // Recast measures the cylinder from the middle of its bottom, hence half the
                // height down.
                const float base[] = {center.x, center.y - height / 2, center.z};
                rcMarkCylinderArea(&context, base, radius, height, RC_NULL_AREA, *compact);
                continue;
            }
            // The box's footprint, grown by the agent's radius so that agents keep clear of it.
            const Vector3 half =
                Vector3(obstacle->size.x * scale.x, obstacle->size.y * scale.y, obstacle->size.z * scale.z) / 2;
            const Quaternion rotation = transform.rotation();
            // A negative scale makes the half size negative, and adding the radius to that would
            // shrink the box; abs prevents it. A half size of -1 with radius 0.5 gives 1.5.
            const Vector3 right = rotation * Vector3::right * (std::abs(half.x) + agent->radius);
            const Vector3 forward = rotation * Vector3::forward * (std::abs(half.z) + agent->radius);
            // Listed in order round the outline, as Recast needs for a convex polygon.
            const Vector3 corners[] = {center - right - forward, center - right + forward, center + right + forward,
                                       center + right - forward};
            float footprint[12];
            float low = center.y;
            float high = center.y;
            for (int i = 0; i < 4; ++i) {
                std::memcpy(footprint + i * 3, &corners[i].x, sizeof(float) * 3);
            }
            // Takes the heights of the bottom and top face centers and widens them by the other
            // two half sizes, the most by which a tilted box's corners can pass them. Half sizes
            // of (1, 0.5, 2) around height 0 give -3.5 to 3.5, even for an upright box.
            for (const float sign : {-1.0F, 1.0F}) {
                const float y = (center + rotation * (Vector3::up * (std::abs(half.y) * sign))).y;
                low = std::min(low, y - std::abs(half.x) - std::abs(half.z));
                high = std::max(high, y + std::abs(half.x) + std::abs(half.z));
            }
            rcMarkConvexPolyArea(&context, footprint, 4, low, high, RC_NULL_AREA, *compact);
        }
        // Each step reads what the one before it made, and the chain stops at the first failure.
        // The border size is 0 because the whole mesh is a single tile.
        if (!rcBuildDistanceField(&context, *compact) ||
            !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
            !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
            !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) ||
            !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError,
                                   *detail)) {
            fail("out of memory");
            break;
        }
        // An empty result is not an error, so nothing is logged, but the surfaces are told that
        // they have no data.
        if (polys->npolys == 0)
            break;
        // Recast leaves the flags to its user, and a polygon without flags would pass no filter.
        // Stored area 3 is our area 2 and gets flag 4.
        for (int i = 0; i < polys->npolys; ++i)
            polys->flags[i] = static_cast<unsigned short>(1U << OurArea(polys->areas[i]));

        // Parallel arrays with one entry per link, apart from the vertices, which take six floats.
        // The parameters below point into them, so they must stay alive and unchanged until
        // dtCreateNavMeshData has copied them.
        std::vector<float> linkVertices;
        std::vector<float> linkRadii;
        std::vector<unsigned char> linkDirections;
        std::vector<unsigned char> linkAreas;
        std::vector<unsigned short> linkFlags;
        std::vector<unsigned int> linkIds;
        for (const Ref<NavMeshLink>& link : _links) {
            if (link->agentTypeID != baked.agentTypeID || RecastArea(link->area) == RC_NULL_AREA)
                continue;
            const Vector3 start = link->_bakedAt.MultiplyPoint(link->startPoint);
            const Vector3 end = link->_bakedAt.MultiplyPoint(link->endPoint);
            linkVertices.insert(linkVertices.end(), {start.x, start.y, start.z, end.x, end.y, end.z});
            // Detour looks for ground within this radius of each end, so a narrow link still gets
            // at least the agent's radius: width 3 gives 1.5, and width 0 gives the radius.
            linkRadii.push_back(std::max(link->width / 2, agent->radius));
            // Zero makes a one-way link, from start to end.
            linkDirections.push_back(link->bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            linkAreas.push_back(RecastArea(link->area));
            linkFlags.push_back(static_cast<unsigned short>(1U << link->area));
            // Numbers the links that were baked, not their places in _links, since skipped links
            // take no number.
            linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
        }

        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = polys->nvp;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
        params.offMeshConVerts = linkVertices.data();
        params.offMeshConRad = linkRadii.data();
        params.offMeshConDir = linkDirections.data();
        params.offMeshConAreas = linkAreas.data();
        params.offMeshConFlags = linkFlags.data();
        params.offMeshConUserID = linkIds.data();
        params.offMeshConCount = static_cast<int>(linkIds.size());
        // These three are in world units, unlike the voxel counts in config.
        params.walkableHeight = agent->height;
        params.walkableRadius = agent->radius;
        params.walkableClimb = agent->maxClimb;
        rcVcopy(params.bmin, polys->bmin);
        rcVcopy(params.bmax, polys->bmax);
        params.cs = config.cs;
        params.ch = config.ch;
        params.buildBvTree = true;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
            fail("too many polygons");
            break;
        }
        baked.mesh = dtAllocNavMesh();
        // The flag hands the data to the mesh when init succeeds. When it fails the data is still
        // ours and has to be freed here.
        if (dtStatusFailed(baked.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
            dtFree(data);
            fail("the mesh is not valid");
            break;
        }
        baked.query = dtAllocNavMeshQuery();
        if (dtStatusFailed(baked.query->init(baked.mesh, kMaxPolys))) {
            fail("out of memory");
            break;
        }
        built = true;
    } while (false);
    // Detour's data holds its own copy of what it needs, so the Recast stages can go whether or
    // not the bake worked.
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
    // A failed init leaves the mesh or the query allocated but unusable, and MeshFor would take a
    // query that is not null for a good one.
    if (!built)
        baked.Clear();
    tellSurfaces(built);
}

namespace {

dtQueryFilter MakeFilter(const NavMeshQueryFilter& filter) {
    dtQueryFilter made;
    // Detour's flags are 16 bits wide. A polygon passes when its area bit is in the mask.
    made.setIncludeFlags(static_cast<unsigned short>(filter.areaMask & 0xFFFF));
    made.setExcludeFlags(0);
    for (int area = 0; area < NavMeshAreas::kCount; ++area) {
        // Detour looks costs up by the stored area, so they go in under the shifted number.
        if (const unsigned char recast = RecastArea(area); recast != RC_NULL_AREA)
            made.setAreaCost(recast, filter.GetAreaCost(area));
    }
    return made;
}

/// Of the polygon, facing up.
Vector3 PolyNormal(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A link is a polygon with two vertices and has no face, so it counts as facing up.
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount < 3)
        return Vector3::up;
    const Vector3 a = ToVector(&tile->verts[poly->verts[0] * 3]);
    Vector3 normal;
    // Sums the cross products of a fan from the first vertex, so larger triangles weigh more and a
    // slightly bent polygon gets an average. The sign is settled afterwards.
    for (int i = 1; i + 1 < poly->vertCount; ++i) {
        const Vector3 b = ToVector(&tile->verts[poly->verts[i] * 3]);
        const Vector3 c = ToVector(&tile->verts[poly->verts[i + 1] * 3]);
        normal += Vector3::Cross(c - a, b - a);
    }
    if (normal.y < 0)
        normal = -normal;
    return normal.sqrMagnitude() > 0 ? normal.normalized() : Vector3::up;
}

/// The polygon under or nearest to a point where a way begins or ends: within the agent's width across, and a reach
/// up and down. 0 when there is none.
dtPolyRef EndPoly(const dtNavMeshQuery& query, Vector3 point, const NavMeshQueryFilter& filter,
                  const dtQueryFilter& made, float* nearest) {
    const NavMeshAgentType* agent = NavMesh::GetAgentType(filter.agentTypeID);
    const float across = agent ? agent->radius * 2 : 1;
    // Detour takes half sizes: a radius of 0.5 searches 1 to each side and 2 up and down.
    const float extents[] = {across, kPathEndReach, across};
    dtPolyRef ref = 0;
    // The call also succeeds when the box holds no polygon; the reference is then 0 and the
    // nearest point must not be used.
    if (dtStatusFailed(query.findNearestPoly(&point.x, extents, &made, &ref, nearest)))
        return 0;
    return ref;
}

int PolyMask(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)))
        return 0;
    return 1 << OurArea(poly->getArea());
}

} // namespace

/// A query on one agent type's mesh, from the polygon where its way begins.
struct NavMeshWorld::Query {
    // Borrowed from the world and good only until the type is baked again, so a Query should not
    // outlive the call that made it.
    Baked* baked = nullptr;
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    // The source moved onto the mesh, from which paths, rays and distances are measured.
    float start[3] = {};
};

bool NavMeshWorld::StartQuery(Vector3 source, const NavMeshQueryFilter& filter, Query& query) {
    // May bake, so the first query after a change takes much longer than the next ones.
    query.baked = MeshFor(filter.agentTypeID);
    if (!query.baked)
        return false;
    query.filter = MakeFilter(filter);
    query.startRef = EndPoly(*query.baked->query, source, filter, query.filter, query.start);
    return query.startRef != 0;
}

bool NavMeshWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance,
                                  const NavMeshQueryFilter& filter) {
    // Reset first, so that a failed call leaves the source as the position and hit false.
    hit = NavMeshHit{};
    hit.position = source;
    Baked* baked = MeshFor(filter.agentTypeID);
    // Written as a negation so that a distance of NaN is refused too. The sum is not finite when
    // any coordinate is infinite or NaN, so one test covers all three.
    if (!baked || !(maxDistance > 0) || !std::isfinite(source.x + source.y + source.z))
        return false;
    const dtQueryFilter made = MakeFilter(filter);
    // Keeps the search box finite when the caller passes infinity.
    const float reach = std::min(maxDistance, 1e6F);
    const float extents[] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(baked->query->findNearestPoly(&source.x, extents, &made, &ref, nearest)) || ref == 0)
        return false;
    const Vector3 point = ToVector(nearest);
    // With a maximum of 1, a point 0.9 away in both x and z lies in the box but is about 1.27 off,
    // and is turned down.
    const float distance = Vector3::Distance(point, source);
    // The search looks in a box; what counts is the distance.
    if (distance > maxDistance)
        return false;
    hit.position = point;
    hit.normal = PolyNormal(*baked->mesh, ref);
    hit.distance = distance;
    hit.mask = PolyMask(*baked->mesh, ref);
    hit.hit = true;
    return true;
}

bool NavMeshWorld::CalculatePath(Vector3 source, Vector3 target, const NavMeshQueryFilter& filter, NavMeshPath& path) {
    path.ClearCorners();
    Query query;
    if (!StartQuery(source, filter, query))
        return false;
    dtNavMeshQuery& detour = *query.baked->query;
    float end[3];
    const dtPolyRef endRef = EndPoly(detour, target, filter, query.filter, end);
    if (endRef == 0)
        return false;

    std::vector<dtPolyRef> polys(kMaxPolys);
    int polyCount = 0;
    const dtStatus status =
        detour.findPath(query.startRef, endRef, query.start, end, &query.filter, polys.data(), &polyCount, kMaxPolys);
    if (dtStatusFailed(status) || polyCount == 0)
        return false;
    // The second test catches a route that stops short of the target's polygon, for instance
    // because the buffer was full.
    bool isPartial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(polyCount - 1)] != endRef;
    if (isPartial) {
        // End where the last polygon comes nearest to the target.
        detour.closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], end, end, nullptr);
    }
    std::vector<float> corners(static_cast<std::size_t>(kMaxPolys) * 3);
    int cornerCount = 0;
    // Pulls the polygon route taut, keeping the start, the points where the way turns, and the
    // end.
    if (dtStatusFailed(detour.findStraightPath(query.start, end, polys.data(), polyCount, corners.data(), nullptr,
                                               nullptr, &cornerCount, kMaxPolys)))
        return false;
    path._corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path._corners.push_back(ToVector(&corners[static_cast<std::size_t>(i) * 3]));
    // A partial path also returns true, so callers have to look at the status to know whether the
    // target is reached.
    path._status = isPartial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

// True means that an edge stopped the ray. False means either a clear way, with the target as the
// position, or no usable start, with the source as the position.
bool NavMeshWorld::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    hit.position = source;
    Query query;
    if (!StartQuery(source, filter, query))
        return false;
    float t = 0;
    float normal[3] = {0, 0, 0};
    std::vector<dtPolyRef> polys(kMaxPolys);
    int polyCount = 0;
    if (dtStatusFailed(query.baked->query->raycast(query.startRef, query.start, &target.x, &query.filter, &t, normal,
                                                   polys.data(), &polyCount, kMaxPolys)))
        return false;
    const Vector3 from = ToVector(query.start);
    hit.mask = polyCount > 0 ? PolyMask(*query.baked->mesh, polys[static_cast<std::size_t>(polyCount - 1)]) : 0;
    // Detour's sign that the ray reached its end without meeting an edge.
    if (t == FLT_MAX) {
        hit.position = target;
        hit.distance = Vector3::Distance(from, target);
        return false;
    }
    // Here t is a fraction of the way: 0.25 over 8 units stops 2 units from the start. The point
    // lies on the straight line to the target, so its height need not match the ground.
    hit.position = from + (target - from) * t;
    hit.normal = ToVector(normal);
    hit.distance = Vector3::Distance(from, hit.position);
    hit.hit = true;
    return true;
}

bool NavMeshWorld::FindClosestEdge(Vector3 source, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    hit.position = source;
    Query query;
    if (!StartQuery(source, filter, query))
        return false;
    float distance = 0;
    float position[3];
    float normal[3];
    // Searches up to 10000 units from the point on the mesh, and the distance counts from there
    // rather than from the source.
    if (dtStatusFailed(query.baked->query->findDistanceToWall(query.startRef, query.start, 1e4F, &query.filter,
                                                              &distance, position, normal)))
        return false;
    hit.position = ToVector(position);
    hit.normal = ToVector(normal);
    hit.distance = distance;
    // The area where the search began, which may differ from that of the polygon the edge belongs
    // to.
    hit.mask = PolyMask(*query.baked->mesh, query.startRef);
    hit.hit = true;
    return true;
}

} // namespace Engine
