#pragma once

#include "engine/navigation/NavMesh.h"
#include "framework/Prelude.h"

namespace BrindleTools::AIHelper {

/// The nearest point of the mesh, found by widening rings: within 1, then 5, 10 and 100 as far as `maxDistance`
/// reaches them, and last within `maxDistance`. A point near the source thus wins over a nearer one of a far search.
bool SamplePositionAccurate(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter);

} // namespace BrindleTools::AIHelper
