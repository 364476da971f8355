#pragma once

#include "engine/physics/Physics.h"

#include <memory>

namespace Engine {

/// One ray of a batch.
struct RaycastCommand {
    Ray ray;
    float maxDistance = Physics::kUnlimited;
    QueryFilter filter;
};

/// Rays that a worker casts at the colliders as they were when it was scheduled. Its arrays are made once, and it may
/// be dropped at any time.
class RaycastBatch {
public:
    explicit RaycastBatch(int size = 0);

    /// True before the first `Schedule` too.
    bool isDone() const;
    /// Blocks until it is done.
    void Complete() const;
    void Schedule();

    /// These two complete it first. A result is its command's nearest hit; a miss has no collider.
    std::span<RaycastCommand> commands();
    std::span<const RaycastHit> results() const;

private:
    struct Work;

    std::shared_ptr<Work> _work;
};

} // namespace Engine
