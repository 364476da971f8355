#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/physics/Solver.h"

namespace Engine {

/// Keeps the solver's bodies like the scene's, and the scene's like the solver's. The owner of a body is a `Rigidbody`,
/// or a solid collider that has none.
class Dynamics {
public:
    Dynamics(const LayerMatrix& layers, Vector3 gravity) : _solver(layers), _gravity(gravity) {}

    /// Has the next step look at the owner again, whatever has become of it.
    void NoteChange(const Ref<Component>& owner) { _changed.insert(owner); }
    /// Has the next step begin every contact anew.
    void DropBodies();

    void Step(float seconds);
    /// What began in the last step.
    const std::vector<NewContact>& newContacts() const { return _newContacts; }

private:
    /// A solver's body, and what it was last told or has last reported.
    struct Mirror {
        std::unique_ptr<Solver::Body> body;
        Ref<Rigidbody> rigidbody;
        std::vector<BodyPart> parts;
        BodyPose pose;
        std::optional<BodyTraits> traits;
        int switchCount = 0;
        bool wasAwake = false;
    };

    void Push(const Ref<Component>& owner, float seconds);
    void PushCollider(Collider& collider);
    void PushRigidbody(Rigidbody& rigidbody, float seconds);
    /// Makes or adjusts the owner's body so that it has `_parts`.
    Mirror& Match(Component& owner, const BodyPose& pose, const std::optional<BodyTraits>& traits, int switchCount);
    BodyTraits TraitsOf(const Rigidbody& rigidbody) const;
    static void Pull(Mirror& mirror);

    Solver _solver;
    Vector3 _gravity;
    OrderedMap<Ref<Component>, Mirror> _mirrors;
    OrderedSet<Ref<Component>> _changed;
    std::vector<NewContact> _newContacts;
    /// Scratch space.
    std::vector<Ref<Component>> _pushing;
    std::vector<BodyPart> _parts;
};

} // namespace Engine
