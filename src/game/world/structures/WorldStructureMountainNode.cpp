/*
 * Shows or hides a node's art and particles as a structure comes or goes on it. Either call
 * switches the collider off, so neither brings it back.
 */
#include "game/world/structures/WorldStructureMountainNode.h"

#include "engine/physics/Collider.h"
#include "game/world/utility/Feedback.h"

namespace Tarn {

DESCRIBE(WorldStructureMountainNode) {
    type.Field("_art", &WorldStructureMountainNode::_art).Field("_particles", &WorldStructureMountainNode::_particles);
}

void WorldStructureMountainNode::SetCovered(bool isCovered) {
    if (_collider)
        _collider->setEnabled(false);
    Feedback::SetActive(_art, !isCovered);
    Feedback::SetActive(_particles, !isCovered);
}

} // namespace Tarn
