/*
 * Registers the five fields of a query result for reflection, under the same names as in C++.
 */
#include "engine/navigation/NavMeshHit.h"

namespace Engine {

DESCRIBE(NavMeshHit) {
    type.PublicField("position", &NavMeshHit::position)
        .PublicField("normal", &NavMeshHit::normal)
        .PublicField("distance", &NavMeshHit::distance)
        .PublicField("mask", &NavMeshHit::mask)
        .PublicField("hit", &NavMeshHit::hit);
}

} // namespace Engine
