#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Camera;

struct BoundingSphere {
    Vector3 center;
    float radius = 0;
};

/// A sphere has come nearer or gone further. Band 0 is the nearest.
struct CullingChange {
    int index = 0;
    int previousBand = 0;
    int currentBand = 0;
};

/// Sorts spheres into bands by how far their surfaces are from one point, late in every frame.
class CullingGroup final : public Component {
    REFLECTED(CullingGroup, Component);

public:
    /// Distances are measured from the reference point, or without one from the camera.
    Ref<Transform> referencePoint;
    Ref<Camera> targetCamera;
    /// Where each band ends, the nearest first.
    std::vector<float> bandLimits;
    /// A listener may add and erase spheres.
    Event<const CullingChange&> onStateChanged;

    int count() const { return static_cast<int>(_entries.size()); }
    /// It is in its band at once, without an event.
    void Add(const BoundingSphere& sphere);
    /// The last sphere takes its index.
    void EraseSwapBack(int index);
    int BandOf(int index) const { return _entries.at(index).band; }

private:
    struct Entry {
        BoundingSphere sphere;
        int band = 0;
    };

    void LateUpdate();
    /// Its present band when there is nothing to measure from.
    int Measure(const Entry& entry) const;

    std::vector<Entry> _entries;
};

} // namespace Engine
