/*
 * Keeps track of the actors inside trigger volumes and changes how they move, and does the same
 * from animator states. The snap and normal volumes collect actors on entry and act on them in
 * `BWUpdate`, while the link volume calls the actor straight from its enter and exit callbacks.
 * Normal volumes also share one class-wide map from actor to the volumes holding it, sorted by
 * priority, so that just the front volume writes the override. Disabling a snap or normal volume
 * undoes its effect on the actors it still holds.
 */
#include "framework/scene/ActorVolumes.h"

#include "engine/navigation/NavMeshComponents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(ActorNavMeshSnapModifierVolume) {
    type.Field("_boxCollider", &ActorNavMeshSnapModifierVolume::_boxCollider);
}

DESCRIBE_ENUM(ActorNormalModifierVolume::NormalModifierMode, TowardTransform, Absolute, AbsoluteTransform);

DESCRIBE(ActorNormalModifierVolume) {
    type.Field("_priority", &ActorNormalModifierVolume::_priority)
        .Field("_normalModifierMode", &ActorNormalModifierVolume::_normalModifierMode)
        .Field("_absoluteNormal", &ActorNormalModifierVolume::_absoluteNormal)
        .Field("_absoluteForward", &ActorNormalModifierVolume::_absoluteForward)
        .Field("_targetUpTransform", &ActorNormalModifierVolume::_targetUpTransform)
        .Field("_x", &ActorNormalModifierVolume::_x)
        .Field("_y", &ActorNormalModifierVolume::_y)
        .Field("_z", &ActorNormalModifierVolume::_z);
}

DESCRIBE(NavMeshLinkTriggerVolume) {
    type.Attribute(RequiresComponent{&TypeOf<BoxCollider>()});
    type.Field("_navMeshLink", &NavMeshLinkTriggerVolume::_navMeshLink);
}

DESCRIBE(ActorOffMeshState) {
    type.Field("_in", &ActorOffMeshState::_in).Field("_out", &ActorOffMeshState::_out);
}

DESCRIBE(ActorSetMovementModeState) {
    type.Field("_setTransformMode", &ActorSetMovementModeState::_setTransformMode)
        .Field("_transformMode", &ActorSetMovementModeState::_transformMode)
        .Field("_setRotationMode", &ActorSetMovementModeState::_setRotationMode)
        .Field("_rotationMode", &ActorSetMovementModeState::_rotationMode);
}

namespace {

// Null for a collider that has no `Actor`; the callbacks below then do nothing.
Actor* ActorOf(Collider& other) {
    return other.GetComponent<Actor>();
}

} // namespace

// --- Snapping ------------------------------------------------------------------------------------------------------

void ActorNavMeshSnapModifierVolume::OnTriggerEnterInternal(Collider& other) {
    if (Actor* actor = ActorOf(other))
        _actors.insert(Ref<Actor>(actor));
}

void ActorNavMeshSnapModifierVolume::OnTriggerExitInternal(Collider& other) {
    if (Actor* actor = ActorOf(other))
        _actors.erase(Ref<Actor>(actor));
}

void ActorNavMeshSnapModifierVolume::BWUpdate(float) {
    // An actor destroyed inside sends no exit.
    _actors.EraseIf([](const Ref<Actor>& actor) { return !actor; });
    // Without a box there is nothing to test against, and the actors keep their present snap
    // setting.
    if (!_boxCollider)
        return;
    const Bounds bounds = _boxCollider->bounds();
    // Being in the set means that the actor's collider touches the volume; its origin may still be
    // outside. Snapping goes off when the origin enters the box and on again when it leaves, even
    // before the exit callback.
    for (const Ref<Actor>& actor : _actors)
        actor->setSnapToNavMesh(!bounds.Contains(actor->transform().position()));
}

void ActorNavMeshSnapModifierVolume::BWOnDisable() {
    TriggerVolume::BWOnDisable();
    // Once the set is cleared no later update reaches these actors, so snapping has to be restored
    // first. The null check covers actors destroyed since the last update.
    for (const Ref<Actor>& actor : _actors)
        if (actor)
            actor->setSnapToNavMesh(true);
    _actors.clear();
}

// --- Normals -------------------------------------------------------------------------------------------------------

OrderedMap<Ref<Actor>, ActorNormalModifierVolume::PriorityList>& ActorNormalModifierVolume::priorityLists() {
    // Built on first use and shared by the whole class, so it doesn't depend on the order in which
    // static objects are initialized.
    static OrderedMap<Ref<Actor>, PriorityList> lists;
    return lists;
}

// The pointer leads into the shared map. Don't keep it: `Release` erases an actor's entry when its
// last volume goes.
const std::vector<Ref<ActorNormalModifierVolume>>* ActorNormalModifierVolume::VolumesHolding(const Ref<Actor>& actor) {
    return priorityLists().TryGet(actor);
}

// A key turns null when its actor is destroyed. The sweep covers the shared map, so one volume's
// update also cleans up entries made by others.
void ActorNormalModifierVolume::DropDestroyedActors() {
    priorityLists().EraseIf([](const auto& entry) { return !entry.first; });
}

void ActorNormalModifierVolume::OnTriggerEnterInternal(Collider& other) {
    Actor* actor = ActorOf(other);
    if (!actor)
        return;
    PriorityList& list = priorityLists()[Ref<Actor>(actor)];
    const Ref<ActorNormalModifierVolume> self(this);
    // A repeated entry leaves the volume listed once, so a single `Release` is enough to remove
    // it.
    if (std::ranges::find(list, self) == list.end()) {
        list.push_back(self);
        // The sort is stable, so equal priorities stay in order of entry: volumes A (1) and B (1)
        // followed by C (5) give C, A, B, and A takes over when C lets go. Sorting happens only
        // here, on entry.
        std::ranges::stable_sort(list,
                                 [](const Ref<ActorNormalModifierVolume>& a, const Ref<ActorNormalModifierVolume>& b) {
                                     // References to destroyed volumes rank lowest and sink to the
                                     // back, where they don't block a live volume.
                                     return (a ? a->_priority : Math::MinInt) > (b ? b->_priority : Math::MinInt);
                                 });
    }
    _actors.insert(Ref<Actor>(actor));
}

// Removes this volume from the actor's shared list but leaves `_actors` alone, which lets
// `BWOnDisable` call it while looping over that set. An emptied list is erased so that
// `VolumesHolding` returns null for an actor in no volume.
void ActorNormalModifierVolume::Release(const Ref<Actor>& actor) {
    // An actor whose entry was refused has no list.
    if (PriorityList* list = priorityLists().TryGet(actor)) {
        std::erase(*list, Ref<ActorNormalModifierVolume>(this));
        if (list->empty())
            priorityLists().erase(actor);
    }
}

void ActorNormalModifierVolume::OnTriggerExitInternal(Collider& other) {
    Actor* actor = ActorOf(other);
    if (!actor)
        return;
    const Ref<Actor> ref(actor);
    Release(ref);
    _actors.erase(ref);
    // This clears the override even if another volume still holds the actor; the one now at the
    // front sets its own on its next update.
    actor->ClearNormalOverride();
}

void ActorNormalModifierVolume::BWUpdate(float) {
    // An actor destroyed inside sends no exit.
    _actors.EraseIf([](const Ref<Actor>& actor) { return !actor; });
    DropDestroyedActors();
    for (const Ref<Actor>& actor : _actors) {
        const PriorityList* list = priorityLists().TryGet(actor);
        // With volumes of priority 5 and 1 around the same actor, only the first gets past this
        // test. The override is computed anew on every update because the actor or the reference
        // object may have moved.
        if (list && !list->empty() && list->front() == Ref<ActorNormalModifierVolume>(this))
            actor->SetNormalOverride(CalculateNormal(*actor), CalculateForward(*actor));
    }
}

// Overrides are cleared and the shared lists released before `_actors` is emptied, since the set
// is the record of which actors to undo.
void ActorNormalModifierVolume::BWOnDisable() {
    TriggerVolume::BWOnDisable();
    for (const Ref<Actor>& actor : _actors) {
        if (actor)
            actor->ClearNormalOverride();
        Release(actor);
    }
    _actors.clear();
}

Vector3 ActorNormalModifierVolume::CalculateNormal(Actor& actor) {
    switch (_normalModifierMode) {
    case NormalModifierMode::TowardTransform: {
        if (!_targetUpTransform)
            return Vector3::up;
        // The vector is not normalized: its length is the distance along the axes left on. With
        // the reference at the origin, the actor at (3, 4, 0) and `_x` off, the result is (0, -4,
        // 0). It is zero when both positions agree on those axes.
        Vector3 toward = _targetUpTransform->position() - actor.transform().position();
        if (!_x)
            toward.x = 0;
        if (!_y)
            toward.y = 0;
        if (!_z)
            toward.z = 0;
        return toward;
    }
    case NormalModifierMode::Absolute: return _absoluteNormal;
    case NormalModifierMode::AbsoluteTransform: return _targetUpTransform ? _targetUpTransform->up() : Vector3::up;
    }
    // Reached only if the mode holds a value outside the enum.
    return Vector3::up;
}

// Uses the same mode as `CalculateNormal`, so up and forward come from the same source. A missing
// reference object gives the world's axes in both.
Vector3 ActorNormalModifierVolume::CalculateForward(Actor&) {
    switch (_normalModifierMode) {
    case NormalModifierMode::TowardTransform: return Vector3::forward;
    case NormalModifierMode::Absolute: return _absoluteForward;
    case NormalModifierMode::AbsoluteTransform:
        return _targetUpTransform ? _targetUpTransform->forward() : Vector3::forward;
    }
    return Vector3::forward;
}

// --- Links ---------------------------------------------------------------------------------------------------------

void NavMeshLinkTriggerVolume::BWAwake() {
    if (_navMeshLink)
        return;
    _log->LogWarning("Disabling NavMeshLinkTriggerVolume because it does not have an associated NavMeshLink.", this);
    // Switches off the whole scene object, and with it any other components there, not just this
    // one.
    sceneObject().SetActive(false);
}

// Turns down colliders without an actor; the enter and exit callbacks still check for themselves.
bool NavMeshLinkTriggerVolume::AreAdditionalConditionsSatisfied(Collider& other) {
    return ActorOf(other) != nullptr;
}

void NavMeshLinkTriggerVolume::OnTriggerEnterInternal(Collider& other) {
    if (Actor* actor = ActorOf(other); actor && _navMeshLink)
        actor->AddNavMeshLink(*_navMeshLink);
}

// Must name the same link that was added on entry, so `_navMeshLink` should not change while an
// actor is inside.
void NavMeshLinkTriggerVolume::OnTriggerExitInternal(Collider& other) {
    if (Actor* actor = ActorOf(other); actor && _navMeshLink)
        actor->RemoveNavMeshLink(*_navMeshLink);
}

// --- Animator states -----------------------------------------------------------------------------------------------

Actor* ActorOffMeshState::FindActor(Animator& animator) {
    // The actor is looked up once and then kept; while it lives, the `animator` argument is
    // ignored. A failed lookup or a destroyed actor leads to a new search on the next call.
    if (!actor)
        actor = animator.GetComponent<Actor>();
    return actor.Get();
}

void ActorOffMeshState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!_in)
        return;
    if (Actor* found = FindActor(animator))
        found->SetOffMeshMode(true);
}

void ActorOffMeshState::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    // `_in` and `_out` work separately: with `_out` off, the actor stays in off-mesh mode after
    // this state until something else ends it.
    if (!_out)
        return;
    if (Actor* found = FindActor(animator))
        found->SetOffMeshMode(false);
}

// Nothing is restored on exit, so the modes set here outlast the state. The two flags are
// separate, and a mode whose flag is off stays as it was.
void ActorSetMovementModeState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!actor)
        actor = animator.GetComponent<Actor>();
    if (!actor)
        return;
    // Plain values: the animator's root motion stays as it is.
    if (_setTransformMode)
        actor->setNavigationMode(_transformMode);
    if (_setRotationMode)
        actor->setRotationalNavigationMode(_rotationMode);
}

} // namespace BrindleTools
