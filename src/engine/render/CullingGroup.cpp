/*
 * Keeps spheres in bands by distance and fires an event for each one whose band has changed since
 * it was last measured. Adding measures at once; after that, only the late update does.
 */
#include "engine/render/CullingGroup.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

DESCRIBE(CullingGroup) {}

void CullingGroup::Add(const BoundingSphere& sphere) {
    _entries.push_back({sphere, Measure({sphere})});
}

void CullingGroup::EraseSwapBack(int index) {
    _entries.at(index) = _entries.back();
    _entries.pop_back();
}

void CullingGroup::LateUpdate() {
    for (int i = 0; i < count(); ++i) {
        const int band = Measure(_entries[i]);
        // Stored before the event fires, so a listener that asks for the band gets the new one.
        const int previous = std::exchange(_entries[i].band, band);
        if (band != previous)
            onStateChanged.Fire({.index = i, .previousBand = previous, .currentBand = band});
    }
}

int CullingGroup::Measure(const Entry& entry) const {
    if (!referencePoint && !targetCamera)
        return entry.band;
    const Transform& origin = referencePoint ? *referencePoint : targetCamera->transform();
    const float distance = Vector3::Distance(origin.position(), entry.sphere.center) - entry.sphere.radius;
    // Counts the limits passed: with limits 10 and 20, a distance of 15 gives band 1, and exactly
    // 10 stays in band 0.
    return static_cast<int>(std::ranges::count_if(bandLimits, [distance](float limit) { return distance > limit; }));
}

} // namespace Engine
