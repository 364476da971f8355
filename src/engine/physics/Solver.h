#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"

#include <memory>
#include <span>

namespace Engine {

/// A place and a way of facing, in the world.
struct BodyPose {
    Vector3 position;
    Quaternion rotation;

    bool Equals(const BodyPose& other) const {
        return position.Equals(other.position) && rotation.Equals(other.rotation);
    }
};

/// One solid collider of a body.
struct BodyPart {
    Ref<Collider> collider;
    /// Relative to the body's pose.
    Shape shape;
    Surface surface;
    int layer = 0;
};

/// What makes a free body move as it does.
struct BodyTraits {
    float mass = 1;
    Vector3 gravity;
    float drag = 0;
    float angularDrag = 0;
    bool freezeRotation = false;

    bool operator==(const BodyTraits&) const = default;
};

/// Two parts that have begun to touch.
struct NewContact {
    Ref<Collider> first;
    Ref<Collider> second;
    Vector3 point;
    /// From the second to the first.
    Vector3 normal;
};

/// Moves solid bodies and keeps them out of each other. It is all that the engine sees of Bullet.
class Solver {
public:
    class Body;

    explicit Solver(const LayerMatrix& layers);
    ~Solver();

    /// Adds the contacts that begin to `begun`.
    void Step(float seconds, std::vector<NewContact>& begun);

private:
    struct World;

    std::unique_ptr<World> _world;
};

/// A body that is in the solver for as long as it exists. Its parts never change.
class Solver::Body {
public:
    /// Without traits it is fixed: only `Place` moves it.
    Body(Solver& solver, std::span<const BodyPart> parts, const BodyPose& pose,
         const std::optional<BodyTraits>& traits);
    ~Body();

    BodyPose pose() const;
    void Place(const BodyPose& pose);
    /// For a free body.
    void setTraits(const BodyTraits& traits);

    Vector3 velocity() const;
    Vector3 spin() const;
    /// A fixed body stays where it is, but pushes as if it moved like this.
    void SetMotion(Vector3 velocity, Vector3 spin);

    /// False for a fixed body, and for a free one that has lain still for a while.
    bool isAwake() const;

private:
    struct State;

    /// Wakes it, and what may be resting on it.
    void Disturb();

    World& _world;
    std::unique_ptr<State> _state;
};

} // namespace Engine
