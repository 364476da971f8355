/*
 * Implements the filter and path values, and passes the free functions on to the one
 * `NavMeshWorld`. The overloads that take an area mask build a filter for the first agent type,
 * with every area at cost 1, and call the full version. A caller that wants other costs or another
 * agent has to pass a filter.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Describe.h"
#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>

namespace Engine {

NavMeshQueryFilter::NavMeshQueryFilter() {
    _costs.fill(1);
}

// Delegates to the default constructor because `_costs` has no initializer of its own and would
// otherwise hold indeterminate values.
NavMeshQueryFilter::NavMeshQueryFilter(int agentTypeID, int areaMask) : NavMeshQueryFilter() {
    this->agentTypeID = agentTypeID;
    this->areaMask = areaMask;
}

// An area outside 0 to 15 answers 1, the same as one that was never set.
float NavMeshQueryFilter::GetAreaCost(int area) const {
    return area >= 0 && area < NavMeshAreas::kCount ? _costs[static_cast<std::size_t>(area)] : 1;
}

// Ignores an area out of range, and raises a negative cost to 0: setting -3 stores 0.
void NavMeshQueryFilter::SetAreaCost(int area, float cost) {
    if (area >= 0 && area < NavMeshAreas::kCount)
        _costs[static_cast<std::size_t>(area)] = std::max(cost, 0.0F);
}

// Five corners into a span of three copies the first three and answers 3, so a full span does not
// tell whether more were left. An empty span gives 0.
int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> into) const {
    const std::size_t count = std::min(into.size(), _corners.size());
    std::copy_n(_corners.begin(), count, into.begin());
    return static_cast<int>(count);
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::Invalid;
}

namespace NavMesh {

bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter) {
    return NavMeshWorld::Get().SamplePosition(source, hit, maxDistance, filter);
}

// `front()` needs at least one agent type in the list.
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(source, hit, maxDistance, NavMeshQueryFilter(agentTypes().front().id, areaMask));
}

bool CalculatePath(Vector3 source, Vector3 target, const NavMeshQueryFilter& filter, NavMeshPath& path) {
    return NavMeshWorld::Get().CalculatePath(source, target, filter, path);
}

bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    return CalculatePath(source, target, NavMeshQueryFilter(agentTypes().front().id, areaMask), path);
}

bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    return NavMeshWorld::Get().Raycast(source, target, hit, filter);
}

bool FindClosestEdge(Vector3 source, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    return NavMeshWorld::Get().FindClosestEdge(source, hit, filter);
}

std::span<const NavMeshAgentType> agentTypes() {
    return NavMeshWorld::Get().agentTypes();
}

// The pointer leads into the list that `agentTypes()` spans, not to a copy, so it lasts only as
// long as that storage does.
const NavMeshAgentType* GetAgentType(int id) {
    for (const NavMeshAgentType& type : agentTypes()) {
        if (type.id == id)
            return &type;
    }
    return nullptr;
}

void SetAgentType(const NavMeshAgentType& type) {
    NavMeshWorld::Get().SetAgentType(type);
}

int GetAreaFromName(std::string_view name) {
    return NavMeshWorld::Get().GetAreaFromName(name);
}

void SetAreaName(int area, std::string name) {
    NavMeshWorld::Get().SetAreaName(area, std::move(name));
}

int bakeCount() {
    return NavMeshWorld::Get().bakeCount();
}

} // namespace NavMesh

} // namespace Engine
