#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <limits>
#include <span>

namespace Engine {

/// Whether a query finds triggers.
enum class TriggerQuery { Ignore, Collide };

/// Which colliders a query finds.
struct QueryFilter {
    /// Every layer but "Ignore Raycast".
    static constexpr LayerMask kDefaultLayers = ~LayerMask::Of(2);

    LayerMask layers = kDefaultLayers;
    TriggerQuery triggers = TriggerQuery::Collide;

    bool Accepts(int layer, bool isTrigger) const {
        return layers.Contains(layer) && (!isTrigger || triggers == TriggerQuery::Collide);
    }
};

/// Who steps the physics: every fixed step, or only `Physics::Simulate`.
enum class SimulationMode { FixedUpdate, Script };

/// The one world of colliders and bodies. Queries see every change at once, without a step. Main thread only.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A ray does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, QueryFilter filter = {});
/// Fills `hits` with as many of the nearest as fit, in order, and answers how many. It allocates nothing.
int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kUnlimited, QueryFilter filter = {});

/// The colliders that reach into a shape, oldest first. One that merely touches it does not.
std::vector<Ref<Collider>> Overlap(const Shape& shape, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity,
                                      QueryFilter filter = {});

SimulationMode simulationMode();
void setSimulationMode(SimulationMode mode);
/// Moves the bodies, then reports collisions and triggers. Throws `InvalidOperation` from inside such a report.
void Simulate(float seconds);

/// Whether colliders of two layers collide and trigger each other. The content's "Physics" asset gives the start.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);

} // namespace Physics
} // namespace Engine
