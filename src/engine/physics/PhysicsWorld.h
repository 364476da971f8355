/*
 * Declares the system that owns the layer table, the dynamics, the colliders and the trigger
 * pairs, and takes them through each step together.
 */
#pragma once

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/Frame.h"

namespace Engine {

/// What stands behind `Physics`: it runs the steps and sends their reports.
class PhysicsWorld final : public System {
    REFLECTED(PhysicsWorld, System);

public:
    PhysicsWorld();

    SimulationMode mode = SimulationMode::FixedUpdate;

    ColliderSet& colliders() { return _colliders; }
    Dynamics& dynamics() { return _dynamics; }
    const LayerMatrix& layers() const { return _layers; }
    void SetLayersCollide(int first, int second, bool collide);

    void Step(float seconds);

private:
    explicit PhysicsWorld(const PhysicsSettings* settings);

    void RunFixedStep();
    void Report() const;

    // Members are built from top to bottom, `_dynamics` from `_layers` and `_colliders` from
    // `_dynamics`, so this order must stay.
    LayerMatrix _layers;
    Dynamics _dynamics;
    ColliderSet _colliders{_dynamics};
    TriggerTracker _triggers;
    // True while handlers are being told of a step; `Step` throws then.
    bool _isReporting = false;
};

} // namespace Engine
