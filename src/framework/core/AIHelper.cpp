#include "framework/core/AIHelper.h"

#include <array>

namespace BrindleTools::AIHelper {

bool SamplePositionAccurate(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter) {
    constexpr std::array<float, 4> kRings = {1, 5, 10, 100};
    for (const float ring : kRings) {
        if (ring >= maxDistance)
            break;
        if (NavMesh::SamplePosition(source, hit, ring, filter))
            return true;
    }
    return NavMesh::SamplePosition(source, hit, maxDistance, filter);
}

} // namespace BrindleTools::AIHelper
