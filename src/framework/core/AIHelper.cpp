#include "framework/core/AIHelper.h"

namespace BrindleTools::AIHelper {

bool SamplePositionAccurate(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter) {
    // The first ring is always tried, also when the limit lies within it.
    if (NavMesh::SamplePosition(source, hit, 1, filter))
        return true;
    for (const float ring : {5.0F, 10.0F, 100.0F}) {
        if (maxDistance < ring)
            break;
        if (NavMesh::SamplePosition(source, hit, ring, filter))
            return true;
    }
    return NavMesh::SamplePosition(source, hit, maxDistance, filter);
}

} // namespace BrindleTools::AIHelper
