#pragma once

// Trigger volumes and animator states that change how the actors in them move, without scripts.

#include "engine/animation/AnimatorTypes.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "framework/scene/Actor.h"
#include "framework/scene/TriggerVolume.h"

#include <vector>

namespace Engine {
class BoxCollider;
class NavMeshLink;
} // namespace Engine

namespace BrindleTools {

/// Lets the actors whose origin is inside its box move without snapping to the navigation mesh.
class ActorNavMeshSnapModifierVolume : public TriggerVolume {
    REFLECTED(ActorNavMeshSnapModifierVolume, TriggerVolume);

public:
    const OrderedSet<Ref<Actor>>& actors() const { return _actors; }

protected:
    void BWOnDisable() override;
    void OnTriggerEnterInternal(Collider& other) override;
    void OnTriggerExitInternal(Collider& other) override;

private:
    void BWUpdate(float deltaTime);

    Ref<BoxCollider> _boxCollider;
    OrderedSet<Ref<Actor>> _actors;
};

/// Overrides the up and forward vectors of the actors inside it; among overlapping volumes the highest priority wins.
class ActorNormalModifierVolume : public TriggerVolume {
    REFLECTED(ActorNormalModifierVolume, TriggerVolume);

public:
    enum class NormalModifierMode {
        /// Up points from the actor toward the reference object; forward is the world's.
        TowardTransform,
        Absolute,
        /// The up and forward axes of the reference object.
        AbsoluteTransform,
    };

    Transform* targetUpTransform() const { return _targetUpTransform.Get(); }
    int priority() const { return _priority; }
    const OrderedSet<Ref<Actor>>& actors() const { return _actors; }
    /// The volumes that hold the actor, highest priority first; null when none does.
    static const std::vector<Ref<ActorNormalModifierVolume>>* VolumesHolding(const Ref<Actor>& actor);

protected:
    virtual void BWUpdate(float deltaTime);
    virtual Vector3 CalculateNormal(Actor& actor);
    virtual Vector3 CalculateForward(Actor& actor);

    void BWOnDisable() override;
    void OnTriggerEnterInternal(Collider& other) override;
    void OnTriggerExitInternal(Collider& other) override;

private:
    using PriorityList = std::vector<Ref<ActorNormalModifierVolume>>;

    static OrderedMap<Ref<Actor>, PriorityList>& priorityLists();
    /// Forgets destroyed actors, here and in the class-wide lists.
    static void DropDestroyedActors();
    void Release(const Ref<Actor>& actor);

    int _priority = 1;
    NormalModifierMode _normalModifierMode = NormalModifierMode::TowardTransform;
    Vector3 _absoluteNormal = Vector3::up;
    Vector3 _absoluteForward = Vector3::forward;
    Ref<Transform> _targetUpTransform;
    bool _x = true;
    bool _y = true;
    bool _z = true;
    OrderedSet<Ref<Actor>> _actors;
};

/// Tells each actor inside that it is at a navigation-mesh link.
class NavMeshLinkTriggerVolume : public TriggerVolume {
    REFLECTED(NavMeshLinkTriggerVolume, TriggerVolume);

protected:
    bool AreAdditionalConditionsSatisfied(Collider& other) override;
    void OnTriggerEnterInternal(Collider& other) override;
    void OnTriggerExitInternal(Collider& other) override;

private:
    void BWAwake();

    Ref<NavMeshLink> _navMeshLink;
};

/// Puts the actor into off-mesh mode while the state plays, and back onto the mesh when it ends.
class ActorOffMeshState : public StateBehaviour {
    REFLECTED(ActorOffMeshState, StateBehaviour);

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    Actor* FindActor(Animator& animator);

    bool _in = true;
    bool _out = true;
    Ref<Actor> actor;
};

/// Switches the actor's movement and turning between root motion and transform as the state begins.
class ActorSetMovementModeState : public StateBehaviour {
    REFLECTED(ActorSetMovementModeState, StateBehaviour);

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    bool _setTransformMode = false;
    Actor::ActorNavigationMode _transformMode = Actor::ActorNavigationMode::RootMotion;
    bool _setRotationMode = false;
    Actor::ActorNavigationMode _rotationMode = Actor::ActorNavigationMode::RootMotion;
    Ref<Actor> actor;
};

} // namespace BrindleTools
