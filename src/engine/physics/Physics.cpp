/*
 * Answers ray and overlap queries from the world's collider entries, and passes stepping and layer
 * settings on to `PhysicsWorld`. Asking for the entries updates them first, so a query sees moves
 * made since the last step. Cheap tests against an entry's extent come before the exact ones.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

PhysicsWorld& World() {
    return GetSystem<PhysicsWorld>();
}

bool Passes(const ColliderSet::Entry& entry, const QueryFilter& filter) {
    // The layer is read from the object, as the entry's copy can lag behind until layers are next
    // compared. The trigger flag's setter notes the change, so the entry's copy will do.
    return filter.Accepts(entry.placed.collider->sceneObject().layer(), entry.isTrigger);
}

} // namespace

DESCRIBE_ENUM(TriggerQuery, Ignore, Collide);

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    RaycastHit hit;
    // A buffer of one keeps just the nearest.
    return RaycastAll(ray, {&hit, 1}, maxDistance, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, QueryFilter filter) {
    std::size_t count = 0;
    for (const ColliderSet::Entry& entry : World().colliders().entries()) {
        const std::optional<RaycastHit> hit = entry.placed.Raycast(ray, maxDistance);
        if (!hit || !Passes(entry, filter))
            continue;
        // Keeps the hits sorted as they come. With room for two and hits at 3 and 7, one at 5 goes
        // in second and pushes out the 7, while one at 9 finds its place past the end and is
        // skipped. An empty span takes none.
        const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RaycastHit::distance);
        if (place == hits.end())
            continue;
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = *hit;
    }
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::Overlap(const Shape& shape, QueryFilter filter) {
    const Extent extent = Extent::Of(shape.bounds());
    std::vector<Ref<Collider>> found;
    for (const ColliderSet::Entry& entry : World().colliders().entries()) {
        if (entry.placed.extent.Meets(extent) && Passes(entry, filter) && shape.PenetrationInto(entry.placed.shape))
            found.push_back(entry.placed.collider);
    }
    // Slots are reshuffled when colliders leave, so the order comes from the instance ids, highest
    // first.
    std::ranges::sort(found, std::greater(), [](const Ref<Collider>& collider) { return collider->instanceId(); });
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    return Overlap(Shape::Sphere(center, radius), filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                               QueryFilter filter) {
    return Overlap(Shape::Box(center, halfExtents, rotation), filter);
}

SimulationMode Physics::simulationMode() {
    return World().mode;
}

void Physics::setSimulationMode(SimulationMode mode) {
    World().mode = mode;
}

void Physics::Simulate(float seconds) {
    World().Step(seconds);
}

bool Physics::LayersCollide(int first, int second) {
    return World().layers().Collide(first, second);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    World().SetLayersCollide(first, second, collide);
}

} // namespace Engine
