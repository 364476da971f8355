/*
 * Casts many rays on a worker against a copy of the colliders. `Schedule` waits for the former
 * run, copies the targets on the calling thread and starts a task that fills one result per
 * command. `commands` and `results` wait for that task before they hand out a span, so a span
 * taken earlier must not be used again while a new run is under way.
 */
#include "engine/physics/RaycastBatch.h"

#include "engine/core/Tasks.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

/// The worker's while its task runs, and the main thread's otherwise.
struct RaycastBatch::Work {
    struct Target {
        PlacedShape placed;
        int layer;
        bool isTrigger;
    };

    void CopyTargets();
    RaycastHit NearestHit(const RaycastCommand& command) const;

    std::vector<RaycastCommand> commands;
    std::vector<RaycastHit> results;
    std::vector<Target> targets;
    Task<> task = Task<>::Completed();
};

void RaycastBatch::Work::CopyTargets() {
    targets.clear();
    // Layer and trigger flag are copied now, so that `NearestHit` can filter without asking the
    // scene objects.
    for (const ColliderSet::Entry& entry : GetSystem<PhysicsWorld>().colliders().entries())
        targets.push_back({entry.placed, entry.placed.collider->sceneObject().layer(), entry.isTrigger});
}

RaycastHit RaycastBatch::Work::NearestHit(const RaycastCommand& command) const {
    RaycastHit nearest;
    float reach = command.maxDistance;
    for (const Target& target : targets) {
        if (!command.filter.Accepts(target.layer, target.isTrigger))
            continue;
        if (const std::optional<RaycastHit> hit = target.placed.Raycast(command.ray, reach)) {
            nearest = *hit;
            // Each hit shortens the reach for the targets after it: after a hit at 5 and one at 3,
            // a target at 4 is out of reach.
            reach = hit->distance;
        }
    }
    return nearest;
}

RaycastBatch::RaycastBatch(int size) : _work(std::make_shared<Work>()) {
    // A negative size gives an empty batch.
    _work->commands.resize(std::max(size, 0));
    _work->results.resize(_work->commands.size());
}

bool RaycastBatch::isDone() const {
    return _work->task.isDone();
}

void RaycastBatch::Complete() const {
    _work->task.Wait();
}

void RaycastBatch::Schedule() {
    Complete();
    _work->CopyTargets();
    // The task holds its own share of the work, so the arrays outlive a batch that is dropped
    // while it runs.
    _work->task = Tasks::Run([work = _work] {
        std::ranges::transform(work->commands, work->results.begin(),
                               [&work](const RaycastCommand& command) { return work->NearestHit(command); });
    });
}

std::span<RaycastCommand> RaycastBatch::commands() {
    Complete();
    return _work->commands;
}

std::span<const RaycastHit> RaycastBatch::results() const {
    Complete();
    return _work->results;
}

} // namespace Engine
