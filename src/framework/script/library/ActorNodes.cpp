// The script nodes that teleport, move, turn, follow and lead actors and the actors of characters, change their
// speed, load, spawn and despawn characters, and switch obstacles. A missing object, instance or actor ends a node's
// work without a word; so does an actor that is destroyed, stationary or switched off while a node waits for it, and
// a destination that is destroyed meanwhile.

#include "engine/navigation/NavMeshComponents.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWCoroutine.h"
#include "framework/scene/Actor.h"
#include "framework/scene/CharacterInstance.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools::Actors {

namespace {

using State = Actor::ActorNavigationState;

// A number given to a node counts as left out unless it is greater than this; see OrDefault.
constexpr float kSmallestPositive = Math::Epsilon;
// How long an arrival waits after it has ordered the turn. It is a fixed time, not a check of the
// angle.
constexpr float kTurnSeconds = 0.25F;
constexpr float kSlideSeconds = 0.25F;
// The angle, in degrees, below which an actor counts as facing its target. At exactly 2 it is
// still turning, at 1.9 it is done.
constexpr float kFacedDegrees = 2;

// Looked up anew on each call and not kept, so a manager that appears or goes later is noticed.
// The result may be empty, and callers have to test it.
Ref<CharacterInstanceManager> Characters() {
    return RunningGame::FindManager<CharacterInstanceManager>();
}

/// The primary instance; none for a reference that names no character.
Ref<CharacterInstance> InstanceOf(const CharacterReference& character) {
    if (!character.isValid())
        return nullptr;
    // Without a manager there is no instance either, so callers see one kind of absence and need
    // not ask which part was missing.
    const Ref<CharacterInstanceManager> manager = Characters();
    return manager ? manager->GetCharacterInstance(character) : nullptr;
}

// Lets an empty instance through, so that ActorOf(InstanceOf(character)) can be chained and tested
// once at the end.
Ref<Actor> ActorOf(const Ref<CharacterInstance>& instance) {
    return instance ? Ref<Actor>(instance->GetComponent<Actor>()) : nullptr;
}

// Zero and negative values mean "not set": with a fallback of 4, both 0 and -1 give 4, while 3
// stays 3. A node that uses this therefore cannot be asked for a distance or speed of zero.
float OrDefault(float value, float fallback) {
    return value > kSmallestPositive ? value : fallback;
}

// An empty actor counts as not navigating, which ends a loop that waits on this when the actor is
// destroyed. Code after such a loop has to test the actor again.
bool IsNavigating(const Ref<Actor>& actor) {
    return actor && actor->navigationState() == State::Navigating;
}

/// A stationary actor, or one that is switched off, gets no update of its own: it would never arrive or turn.
bool CannotMove(const Actor& actor) {
    return actor.isStationary() || !actor.isActiveAndEnabled();
}

/// Until the slide has ended; false when the actor is gone meanwhile.
Routine IEWhileSliding(Ref<Actor> actor, RoutineHandle slide) {
    // Both are tested again after each frame, as either may be gone by then. An empty handle means
    // that there is no slide to wait for, and the routine ends without taking a frame.
    while (actor && slide && slide->isRunning())
        co_yield NextFrame{};
}

/// Until the actor is within two degrees of its target rotation. Ends at once when it cannot turn.
Routine IEWhileTurning(Ref<Actor> actor) {
    // An actor that already faces its target ends this without a frame passing. One that is 90
    // degrees off is asked again each frame until fewer than 2 remain.
    while (actor && actor->angleToTargetRotation() >= kFacedDegrees) {
        // Asked inside the loop because an actor can be switched off or made stationary halfway
        // through its turn. Its angle would then stay as it is and the wait would not end.
        if (CannotMove(*actor))
            co_return;
        co_yield NextFrame{};
    }
}

/// After the navigation: slides exactly onto the locator, facing its forward when `includeRotation` and else keeping
/// its own, and turns to the locator's forward when `includeRotation`, after the slide only if `turnAfterSlide`.
Routine IEArrive(Ref<Actor> actor, Ref<Transform> position, bool includeRotation, bool exactMovement,
                 bool turnAfterSlide) {
    // The walk before this took time, so either of them may have been destroyed since the node
    // checked its inputs.
    if (!actor || !position)
        co_return;
    if (exactMovement) {
        // Fixed before the slide starts. Without includeRotation the actor's present direction is
        // passed, so that the slide changes its place and not its facing.
        const Vector3 forward = includeRotation ? position->forward() : actor->transform().forward();
        // Yielding the inner routine holds this one back until the slide has ended, so the turn
        // below does not compete with it.
        co_yield IEWhileSliding(actor, actor->SlideToPosition(position->position(), forward, kSlideSeconds));
        // Without turnAfterSlide the slide is the whole arrival, since it has already been given
        // the direction to end in. Otherwise the references are tested again, because a quarter of
        // a second has passed and both are used below.
        if (!turnAfterSlide || !actor || !position)
            co_return;
    }
    if (includeRotation) {
        // Reads the locator's forward again, so a locator that turned during the slide counts with
        // its new direction.
        actor->FaceInDirection(position->forward());
        // The routine ends after this time whatever angle is left. Use IEWhileTurning where the
        // end of the turn itself matters.
        co_yield Delay{kTurnSeconds};
    }
}

/// Walks to the locator, waits until the actor has got there, and arrives as asked. `stopped` ends the wait, and the
/// work, as an actor that cannot move does.
template <class Stopped>
Routine IEMoveTo(Ref<Actor> actor, Ref<Transform> position, float speed, bool includeRotation, bool exactMovement,
                 bool turnAfterSlide, Stopped stopped) {
    // Both references must have been checked by the caller, as they are used here without a test.
    // The goal is the locator's place at this moment: if the locator moves later, the walk still
    // heads for the old place, while the slide in IEArrive uses the new one.
    actor->GoToLocation(position->position(), speed, false, true);
    // The first test comes in the same frame as the order to walk, so this relies on GoToLocation
    // having set the state to Navigating before it returns. Otherwise the arrival would begin at
    // once.
    while (IsNavigating(actor)) {
        // IsNavigating has just found the actor, so it can be used here. Leaving this way skips
        // the slide and the turn, and as Stop is not called, the order to walk is not taken back.
        if (stopped() || CannotMove(*actor))
            co_return;
        co_yield NextFrame{};
    }
    // A destroyed actor also leaves the loop and gets here; IEArrive finds it empty and does
    // nothing.
    co_yield IEArrive(actor, position, includeRotation, exactMovement, turnAfterSlide);
}

} // namespace

// --- Teleport ------------------------------------------------------------------------------------------------------

class TeleportActor final : public ExecutionAction<Ref<Actor>, Ref<Transform>, bool> {
    REFLECTED(TeleportActor, ExecutionAction);

public:
    // One name for each type in the base class's list, in the same order. A change to the list, to
    // these names or to Execute's parameters has to be made in all three places.
    TeleportActor() : ExecutionAction("actor", "position", "keepPreviousNavigationState") {}

    void Execute(Execution*, Ref<Actor> actor, Ref<Transform> position, bool keepPreviousNavigationState) override {
        // Stops at the first missing input. The line below uses both without a further test, so
        // neither check can be dropped.
        if (CheckInputForNull(actor) || CheckInputForNull(position))
            return;
        // The locator gives the direction to face as well as the place, so the actor ends up
        // looking the way the locator does.
        actor->TeleportToLocation(position->position(), position->forward(), keepPreviousNavigationState);
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override {
        return "Teleports an actor to the given location. If 'keepPreviousNavigationState' is true, the actor will "
               "retain its nav state rather than switching to 'off'.";
    }
};

DESCRIBE(TeleportActor) {
    type.Attribute(TypeIdentifierAttribute{"_n_tlprtactr"});
    type.Attribute(NodeNameAttribute{"Teleport Actor"});
    type.Attribute(NodeCategoryAttribute{"Actor/Teleport Actor"});
}

// Differs from TeleportActor in how it finds its actor: the character is looked up on each run, so
// the node reaches whichever instance the manager has at that time.
class TeleportCharacter final : public ExecutionAction<CharacterReference, Ref<Transform>, bool> {
    REFLECTED(TeleportCharacter, ExecutionAction);

public:
    TeleportCharacter() : ExecutionAction("character", "position", "keepPreviousNavigationState") {}

    void Execute(Execution*, CharacterReference character, Ref<Transform> position,
                 bool keepPreviousNavigationState) override {
        // The locator is tested first, which spares the lookup of the character when there is
        // nowhere to put it.
        if (CheckInputForNull(position))
            return;
        // Empty for an invalid reference, a missing manager or a character without an instance.
        // The one check below covers these cases.
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            return;
        actor->TeleportToLocation(position->position(), position->forward(), keepPreviousNavigationState);
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override {
        return "Teleports the actor tied to the given Character to the given location. If "
               "'keepPreviousNavigationState' is true, the actor will retain its nav state rather than switching to "
               "'off'.";
    }
};

DESCRIBE(TeleportCharacter) {
    type.Attribute(TypeIdentifierAttribute{"_n_tlprtchr"});
    type.Attribute(NodeNameAttribute{"Teleport Character"});
    type.Attribute(NodeCategoryAttribute{"Actor/Teleport Character", "Actor/Teleport"});
}

// --- Move ------------------------------------------------------------------------------------------------------------

class MoveActor final : public IEExecutionAction<Ref<Actor>, Ref<Transform>, float, bool, bool> {
    REFLECTED(MoveActor, IEExecutionAction);

public:
    MoveActor() : IEExecutionAction("actor", "position", "speed", "includeRotation", "exactMovement") {}

    Routine IEExecute(Shared<Execution> execution, Ref<Actor> actor, Ref<Transform> position, float speed,
                      bool includeRotation, bool exactMovement) override {
        // This runs inside the routine and not when the node is built, so a missing input simply
        // ends the routine before any order to walk is given.
        if (CheckInputForNull(actor) || CheckInputForNull(position))
            co_return;
        // With includeRotation and exactMovement both set, the arrival is a slide of 0.25 seconds
        // followed by a turn of another 0.25. The callable is asked in later frames, so it holds
        // copies of the execution and the node and does not use `this`. From a timeline clip the
        // execution it holds is empty.
        co_yield IEMoveTo(actor, position, speed, includeRotation, exactMovement, true,
                          [execution, node = _node] { return IsInterrupted(execution, node); });
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override {
        return "Will set the destination for an actor, immediately prompting the actor to switch to AI mode. Speed "
               "will determine how quickly the character moves. If 'includeRotation' is true, the actorwill turn to "
               "match the orientation of the locator after reaching it.";
    }
};

DESCRIBE(MoveActor) {
    type.Attribute(TypeIdentifierAttribute{"_n_moveactr"});
    type.Attribute(NodeNameAttribute{"Move Actor"});
    type.Attribute(NodeCategoryAttribute{"Actor/Move Actor"});
}

/// The three nodes that move a character's actor end their wait for its navigation when an execution running them
/// is interrupted. The flag is shared by every execution of the node, as the node is.
template <class... T>
class CharacterMoveNode : public IEExecutionAction<T...> {
    REFLECTED_TEMPLATE(CharacterMoveNode, IEExecutionAction<T...>) {}

public:
    using IEExecutionAction<T...>::IEExecutionAction;

    void InterruptExecution(Execution& execution, bool immediate) override {
        // Set whatever `immediate` says, and before the base class acts, so a wait that is asked
        // from here on already sees it. The wait only reads the flag when its next frame comes;
        // nothing is cut off at this point.
        _stopped = true;
        IEExecutionAction<T...>::InterruptExecution(execution, immediate);
    }

protected:
    /// Clears a stop that an earlier interruption left, and finds the character's actor: none without a locator.
    Ref<Actor> Begin(const CharacterReference& character, const Ref<Transform>& position) {
        // This Begin hides the inherited one, which takes a routine and an execution, for this
        // class and those derived from it. BaseIEExecutionAction::Run is a member of the base and
        // still calls the inherited one.
        _stopped = false;
        // A missing locator and a missing actor both come back as an empty reference, so the
        // caller needs a single check before it uses either.
        return position ? ActorOf(InstanceOf(character)) : nullptr;
    }

    /// Asks whether an interruption has ended the wait; a routine of its own may outlive the node.
    auto Stopped() {
        // The reference turns empty when the node is destroyed, and that counts as stopped.
        // Capturing a bare `this` would leave the routine reading a flag that no longer exists.
        return [self = Ref<CharacterMoveNode>(this)] { return !self || self->_stopped; };
    }

    bool _stopped = false;
};

// With includeRotation and exactMovement both set, the slide alone brings the actor to the
// locator's direction and the node is done after it. Without exactMovement the turn at the end
// takes place as it does for MoveActor.
class MoveCharacter final : public CharacterMoveNode<CharacterReference, Ref<Transform>, float, bool, bool> {
    REFLECTED(MoveCharacter, CharacterMoveNode);

public:
    MoveCharacter() : CharacterMoveNode("character", "position", "speed", "includeRotation", "exactMovement") {}

    Routine IEExecute(Shared<Execution>, CharacterReference character, Ref<Transform> position, float speed,
                      bool includeRotation, bool exactMovement) override {
        // Has to come before the first call of the callable from Stopped(): a flag left by an
        // earlier interruption would end the new wait in its first frame.
        const Ref<Actor> actor = Begin(character, position);
        if (CheckInputForNull(actor))
            co_return;
        // Unlike an actor's move, a character's does not turn after its slide.
        co_yield IEMoveTo(actor, position, speed, includeRotation, exactMovement, false, Stopped());
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override {
        return "Will set the destination for the actor tied to the given character, immediately prompting the actor "
               "to switch to AI mode. Speed will determine how quickly the character moves. If 'includeRotation' is "
               "true, the actorwill turn to match the orientation of the locator after reaching it.";
    }
};

DESCRIBE(MoveCharacter) {
    type.Attribute(TypeIdentifierAttribute{"_n_movechr"});
    type.Attribute(NodeNameAttribute{"Move Character"});
    type.Attribute(NodeCategoryAttribute{"Actor/Move Character", "Actor/Move"});
}

// Shared by both nodes that walk part of the way. It is a view of a string literal, so handing it
// out needs no copy and it stays valid.
constexpr std::string_view kMoveTowardsDescription =
    "Will set the destination for the actor tied to the given character, immediately prompting the actor to switch to "
    "AI mode. Speed will determine how quickly the character moves. The character will stop after moveDist, or when "
    "reaching limitDist units away from the destination.";

namespace {

/// Walks towards the destination as it stands now, until `moveDist` is travelled or `limitDist` remains.
template <class Stopped>
Routine IEMoveTowards(Ref<Actor> actor, Ref<Transform> destination, float speed, float moveDist, float limitDist,
                      Stopped stopped) {
    // Taken before the order to walk, as the travelled distance is measured from here. It is the
    // straight line from this point and not the length of the path: an actor that walks round a
    // corner has travelled less by this measure than it has walked.
    const Vector3 start = actor->transform().position();
    // Sets the goal once. For a destination that moves, the actor still heads for the old place,
    // while the remaining distance below is measured to where the destination is now.
    actor->GoToLocation(destination->position(), speed, false, true);
    while (true) {
        // A destination that is gone ends the work as a missing one does: the actor walks on to where it was.
        if (!actor || !destination)
            co_return;
        // Measured before the first frame passes, so an actor that starts within limitDist ends
        // the loop in the same frame in which it was sent off.
        const Vector3 here = actor->transform().position();
        const float travelled = Vector3::Distance(start, here);
        const float remaining = Vector3::Distance(here, destination->position());
        // Whichever comes first ends the walk. From 10 units away with moveDist 3 and limitDist 2,
        // the actor stops after 3 units with 7 left; with moveDist 20 it goes on until 2 are left.
        // If the navigation has ended by itself, there is nothing more to wait for.
        if (actor->navigationState() != State::Navigating || travelled >= moveDist || remaining <= limitDist)
            break;
        // An interrupted move goes on towards its goal; one that cannot move would never get there.
        if (stopped() || CannotMove(*actor))
            co_return;
        co_yield NextFrame{};
    }
    // No frame passes between the test at the top of the loop and this line, so the actor is still
    // there. The state is asked again because a walk that has already ended, or given way to
    // another state, must not be stopped here.
    if (actor->navigationState() == State::Navigating)
        actor->Stop();
}

} // namespace

// Walks a character part of the way to a locator and halts it there. It has no slide and no turn
// at the end, so the character keeps the direction it walked in.
class MoveCharacterTowardsNode final
    : public CharacterMoveNode<CharacterReference, Ref<Transform>, float, float, float> {
    REFLECTED(MoveCharacterTowardsNode, CharacterMoveNode);

public:
    MoveCharacterTowardsNode() : CharacterMoveNode("character", "position", "speed", "moveDist", "limitDist") {}

    Routine IEExecute(Shared<Execution>, CharacterReference character, Ref<Transform> position, float speed,
                      float moveDist, float limitDist) override {
        // Begin also covers the locator: it gives no actor when the position is missing, so the
        // check below protects both uses further down.
        const Ref<Actor> actor = Begin(character, position);
        if (CheckInputForNull(actor))
            co_return;
        // The distances are passed on as given, without defaults. A moveDist of 0 is reached at
        // the first check, so the character is stopped as soon as it has been sent off.
        co_yield IEMoveTowards(actor, position, speed, moveDist, limitDist, Stopped());
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override { return kMoveTowardsDescription; }
};

DESCRIBE(MoveCharacterTowardsNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_movechrtwd"});
    type.Attribute(NodeNameAttribute{"Move Character Towards"});
    type.Attribute(NodeCategoryAttribute{"Actor/Move Character Towards"});
}

// Does the same with another character as the destination. That character is looked up once, at
// the start; an instance that replaces it later is not picked up.
class MoveCharacterTowardsCharacterNode final
    : public CharacterMoveNode<CharacterReference, CharacterReference, float, float, float> {
    REFLECTED(MoveCharacterTowardsCharacterNode, CharacterMoveNode);

public:
    MoveCharacterTowardsCharacterNode() : CharacterMoveNode("character", "target", "speed", "moveDist", "limitDist") {}

    Routine IEExecute(Shared<Execution>, CharacterReference character, CharacterReference target, float speed,
                      float moveDist, float limitDist) override {
        // Done by hand because Begin expects a locator, and this node has a second character
        // instead. Without it, an earlier interruption would end this wait at once.
        _stopped = false;
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            co_return;
        // Looked up only after the walking character is known to have an actor, and before any
        // order is given, so a missing target leaves the character as it was.
        const Ref<Actor> targetActor = ActorOf(InstanceOf(target));
        if (CheckInputForNull(targetActor))
            co_return;
        // Passes a reference to the target's own transform and not a copy of its position. The
        // remaining distance thus follows a target that moves, and the reference turns empty when
        // the target is destroyed, which ends the walk's loop.
        co_yield IEMoveTowards(actor, Ref<Transform>(&targetActor->transform()), speed, moveDist, limitDist, Stopped());
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override { return kMoveTowardsDescription; }
};

DESCRIBE(MoveCharacterTowardsCharacterNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_movechrtwdchr"});
    type.Attribute(NodeNameAttribute{"Move Character Towards Character"});
    type.Attribute(
        NodeCategoryAttribute{"Actor/Move Character Towards Character", "Actor/Move Character Towards Character"});
}

// --- Face ------------------------------------------------------------------------------------------------------------

constexpr std::string_view kFaceDescription =
    "Will make the actor turn to match the orientation of the locator after reaching it.If mimicRotationInstead is "
    "checked, the actor will copy the transform's rotation instead of look towards it.";

namespace {

// Take a target that stands east of the actor and looks north. With mimicRotationInstead the actor
// turns north, without it east. Only the forward direction is copied, so a roll of the target has
// no effect.
void Face(Actor& actor, const Transform& target, bool mimicRotationInstead) {
    if (mimicRotationInstead)
        actor.FaceInDirection(target.forward());
    else
        actor.FaceTowardsPosition(target.position());
}

} // namespace

// Turns a character towards a locator or into the locator's own direction. The order to turn is
// given either way; waitForRotationEnd only decides how long the node stays busy.
class FaceCharacterTowardsNode final : public IEExecutionAction<CharacterReference, Ref<Transform>, bool, bool> {
    REFLECTED(FaceCharacterTowardsNode, IEExecutionAction);

public:
    FaceCharacterTowardsNode()
        : IEExecutionAction("character", "target", "mimicRotationInstead", "waitForRotationEnd") {}

    Routine IEExecute(Shared<Execution>, CharacterReference character, Ref<Transform> target, bool mimicRotationInstead,
                      bool waitForRotationEnd) override {
        // The target is tested before the character is looked up, and Face takes both by
        // reference, so neither may be empty when it is called.
        if (CheckInputForNull(target))
            co_return;
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            co_return;
        Face(*actor, *target, mimicRotationInstead);
        // Without the wait the routine ends here in the same frame, and the actor goes on turning
        // behind it. With it, an actor that cannot move ends the wait instead of blocking the
        // node.
        if (waitForRotationEnd)
            co_yield IEWhileTurning(actor);
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override { return kFaceDescription; }
};

DESCRIBE(FaceCharacterTowardsNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_chrface"});
    type.Attribute(NodeNameAttribute{"Face Towards"});
    type.Attribute(NodeCategoryAttribute{"Actor/Face Character Towards", "Actor/Face Towards"});
}

// Differs from the node above in taking its target from a second character, whose actor must
// exist: an instance without an actor ends the work.
class FaceCharacterTowardsCharacterNode final
    : public IEExecutionAction<CharacterReference, CharacterReference, bool, bool> {
    REFLECTED(FaceCharacterTowardsCharacterNode, IEExecutionAction);

public:
    FaceCharacterTowardsCharacterNode()
        : IEExecutionAction("character", "target", "mimicRotationInstead", "waitForRotationEnd") {}

    Routine IEExecute(Shared<Execution>, CharacterReference character, CharacterReference target,
                      bool mimicRotationInstead, bool waitForRotationEnd) override {
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            co_return;
        const Ref<Actor> targetActor = ActorOf(InstanceOf(target));
        if (CheckInputForNull(targetActor))
            co_return;
        // Uses the transform of the target's actor as it is now. A target that walks on afterwards
        // is not tracked, because the order is given once.
        Face(*actor, targetActor->transform(), mimicRotationInstead);
        if (!waitForRotationEnd)
            co_return;
        // The angle is first measured one frame after the order to turn. The wait therefore lasts
        // at least a frame here even if the character already faces its target, unlike in the
        // locator's node.
        co_yield NextFrame{};
        co_yield IEWhileTurning(actor);
    }

    bool drawDataInputBasicTypePortNames() const override { return true; }
    std::string_view nodeDescription() const override { return kFaceDescription; }
};

DESCRIBE(FaceCharacterTowardsCharacterNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_chrfacechr"});
    type.Attribute(NodeNameAttribute{"Face Towards Character"});
    type.Attribute(NodeCategoryAttribute{"Actor/Face Character Towards Character", "Actor/Face Towards Character"});
}

// --- Follow and lead -------------------------------------------------------------------------------------------------

class ActorFollowNode final : public ExecutionAction<Ref<Actor>, Ref<Transform>, float, float> {
    REFLECTED(ActorFollowNode, ExecutionAction);

public:
    ActorFollowNode() : ExecutionAction("actor", "followObject", "followDistance", "targetSpeed") {}

    void Execute(Execution*, Ref<Actor> actor, Ref<Transform> followObject, float followDistance,
                 float targetSpeed) override {
        if (CheckInputForNull(actor) || CheckInputForNull(followObject))
            return;
        // A followDistance or targetSpeed of 0 or less is taken as not set and becomes 4 or 2. The
        // transform itself is passed by reference, not its present position. The node does not
        // wait: it sets the following going and is done.
        actor->Follow(*followObject, OrDefault(followDistance, 4), OrDefault(targetSpeed, 2));
    }

    std::string_view nodeDescription() const override {
        return "Sets the actor to a follow state, following the given Transform.";
    }
};

DESCRIBE(ActorFollowNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_actrfllw"});
    type.Attribute(NodeNameAttribute{"Actor Follow"});
    type.Attribute(NodeCategoryAttribute{"Actor/Actor Follow"});
}

// Follows a character's instance where ActorFollowNode follows a transform. Only the follower
// needs an actor; for the target, an instance is enough.
class CharacterFollowNode final : public ExecutionAction<CharacterReference, CharacterReference, float, float> {
    REFLECTED(CharacterFollowNode, ExecutionAction);

public:
    CharacterFollowNode() : ExecutionAction("character", "target", "followDistance", "targetSpeed") {}

    void Execute(Execution*, CharacterReference character, CharacterReference target, float followDistance,
                 float targetSpeed) override {
        // The instances are kept apart from the actor, as FollowCharacter wants the target's
        // instance and the actor can only be found through the follower's.
        const Ref<CharacterInstance> instance = InstanceOf(character);
        const Ref<CharacterInstance> targetInstance = InstanceOf(target);
        if (CheckInputForNull(instance) || CheckInputForNull(targetInstance))
            return;
        const Ref<Actor> actor = ActorOf(instance);
        if (CheckInputForNull(actor))
            return;
        // The defaults are the same as in ActorFollowNode, written out in both places. A change to
        // one has to be made in the other if they are to stay alike.
        actor->FollowCharacter(*targetInstance, OrDefault(followDistance, 4), OrDefault(targetSpeed, 2));
    }

    std::string_view nodeDescription() const override {
        return "Sets the actor tied to the given character to a follow state, following the given character.";
    }
};

DESCRIBE(CharacterFollowNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_chrfllw"});
    type.Attribute(NodeNameAttribute{"Character Follow"});
    type.Attribute(NodeCategoryAttribute{"Actor/Character Follow", "Actor/Follow"});
}

namespace {

// Gives both lead nodes the same settings. A leadDistance of 0 or less becomes the actor class's
// default, and the second field is 0 in either case.
ActorLeadConfig LeadConfigFor(float leadDistance) {
    return {OrDefault(leadDistance, Actor::DEFAULT_LEAD_DISTANCE), 0};
}

} // namespace

class ActorLeadNode final : public ExecutionAction<Ref<Actor>, Ref<Transform>, Ref<Transform>, float> {
    REFLECTED(ActorLeadNode, ExecutionAction);

public:
    ActorLeadNode() : ExecutionAction("actor", "destination", "targetObject", "leadDistance") {}

    void Execute(Execution*, Ref<Actor> actor, Ref<Transform> destination, Ref<Transform> targetObject,
                 float leadDistance) override {
        // Three references are needed and each is used below. If one is missing, the actor is left
        // in the state it was in.
        if (CheckInputForNull(actor) || CheckInputForNull(targetObject) || CheckInputForNull(destination))
            return;
        // The place to go comes first and the one being led second. Both are transforms, so the
        // compiler would not notice if they were swapped.
        actor->Lead(*destination, *targetObject, LeadConfigFor(leadDistance));
    }

    std::string_view nodeDescription() const override {
        return "Sets the actor to a lead state. They'll move towards the destination,but won't go more than a certain "
               "distance from targetObject.";
    }
};

DESCRIBE(ActorLeadNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_leadactr"});
    type.Attribute(NodeNameAttribute{"Actor Lead"});
    type.Attribute(NodeCategoryAttribute{"Actor/Actor Lead"});
}

// Leads one character with another. The destination stays a plain transform, so only the leader
// and the one being led are looked up.
class CharacterLeadNode final : public ExecutionAction<CharacterReference, Ref<Transform>, CharacterReference, float> {
    REFLECTED(CharacterLeadNode, ExecutionAction);

public:
    CharacterLeadNode() : ExecutionAction("character", "destination", "target", "leadDistance") {}

    void Execute(Execution*, CharacterReference character, Ref<Transform> destination, CharacterReference target,
                 float leadDistance) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        const Ref<CharacterInstance> targetInstance = InstanceOf(target);
        // Tested before the actors are fetched, so that a missing instance or destination ends the
        // work without a search for components.
        if (CheckInputForNull(instance) || CheckInputForNull(targetInstance) || CheckInputForNull(destination))
            return;
        const Ref<Actor> actor = ActorOf(instance);
        const Ref<Actor> targetActor = ActorOf(targetInstance);
        if (CheckInputForNull(actor) || CheckInputForNull(targetActor))
            return;
        // Hands over the transform of the target's instance, not that of its actor. The target's
        // actor was fetched only to make sure that there is one.
        actor->Lead(*destination, targetInstance->transform(), LeadConfigFor(leadDistance));
    }

    std::string_view nodeDescription() const override {
        return "Sets the actor tied to the given character to a lead state. They'll move towards the destination,but "
               "won't go more than a certain distance from the target character.";
    }
};

DESCRIBE(CharacterLeadNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_leadchr"});
    type.Attribute(NodeNameAttribute{"Character Lead"});
    type.Attribute(NodeCategoryAttribute{"Actor/Character Lead", "Actor/Lead"});
}

// --- Getters ---------------------------------------------------------------------------------------------------------

class GetActorFromCharacter final : public ComputeNode<Ref<Actor>, CharacterReference> {
    REFLECTED(GetActorFromCharacter, ComputeNode);

public:
    GetActorFromCharacter() : ComputeNode("character") {}

    // Gives an empty reference for an invalid character, a missing manager or a missing instance.
    // Nothing is checked or reported here, so nodes that take the actor have to test it, as those
    // above do.
    Ref<Actor> Execute(Execution&, CharacterReference character) override { return ActorOf(InstanceOf(character)); }

    std::string_view nodeDescription() const override { return "Gets the actor tied to the given character."; }
};

DESCRIBE(GetActorFromCharacter) {
    type.Attribute(TypeIdentifierAttribute{"_n_getactor"});
    type.Attribute(NodeNameAttribute{"Get Actor"});
    type.Attribute(NodeCategoryAttribute{"Actor/Get Actor", "Actor/Get Actor"});
}

// Offers the transform of the character's instance. Unlike the node above, it does not ask for an
// actor, so a character without one still has a result.
class GetTransformFromCharacter final : public ComputeNode<Ref<Transform>, CharacterReference> {
    REFLECTED(GetTransformFromCharacter, ComputeNode);

public:
    GetTransformFromCharacter() : ComputeNode("character") {}

    Ref<Transform> Execute(Execution&, CharacterReference character) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        // The instance returns its transform by reference, so it is wrapped to give the other
        // branch, which is empty, a common type with it.
        return instance ? Ref<Transform>(&instance->transform()) : nullptr;
    }
};

DESCRIBE(GetTransformFromCharacter) {
    type.Attribute(TypeIdentifierAttribute{"_n_getactortrns"});
    type.Attribute(NodeNameAttribute{"Get Actor Transform"});
    type.Attribute(NodeCategoryAttribute{"Actor/Get Actor Transform"});
}

namespace {

// Serves the nodes of both namespaces in this file. It gives nothing when there is no manager or
// no avatar, and it asks again on each call, so a change of avatar shows at the next call.
Ref<Actor> PlayableActor() {
    const Ref<PlayerControlManager> players = RunningGame::FindManager<PlayerControlManager>();
    // The bare pointer is used only within this call and not kept. What leaves the function is a
    // reference that can be tested later.
    SceneObject* avatar = players ? players->GetPlayableAvatarGameObject() : nullptr;
    return avatar ? Ref<Actor>(avatar->GetComponent<Actor>()) : nullptr;
}

} // namespace

// Has the same class name and does the same work as the node in the Player namespace below; only
// the namespace keeps the two types apart. It has no inputs and so needs no constructor with
// names.
class GetPlayableActorNode final : public ComputeNode<Ref<Actor>> {
    REFLECTED(GetPlayableActorNode, ComputeNode);

public:
    Ref<Actor> Execute(Execution&) override { return PlayableActor(); }
};

DESCRIBE(GetPlayableActorNode) {
    type.Attribute(NodeNameAttribute{"Get Playable Actor - OLD"});
    type.Attribute(NodeCategoryAttribute{"Actor/Get Playable Actor - OLD"});
    // Names neither a message nor a successor, unlike the mark on SetCharacterSpeedNode.
    type.Attribute(DepreciatedNodeAttribute{});
    type.Attribute(HideNodeInMenu{});
}

// --- Scene helpers ---------------------------------------------------------------------------------------------------

class SetObstacleNode final : public ExecutionAction<Ref<NavMeshObstacle>, bool> {
    REFLECTED(SetObstacleNode, ExecutionAction);

public:
    SetObstacleNode() : ExecutionAction("obstacle", "state") {}

    void Execute(Execution*, Ref<NavMeshObstacle> obstacle, bool state) override {
        if (CheckInputForNull(obstacle))
            return;
        // Sets the state and does not toggle it: running the node twice with the same value leaves
        // the obstacle as it was after the first run.
        obstacle->setEnabled(state);
    }
};

DESCRIBE(SetObstacleNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_setobst"});
    type.Attribute(NodeNameAttribute{"Set Obstacle"});
    type.Attribute(NodeCategoryAttribute{"Navigation/Set Obstacle", "Navigation/Set Obstacle"});
}

// Puts a character on a platform, or takes it off when no platform is given. It moves the instance
// itself, so the character needs no actor.
class ParentCharacterNode final : public ExecutionAction<CharacterReference, Ref<NavMeshSurface>> {
    REFLECTED(ParentCharacterNode, ExecutionAction);

public:
    ParentCharacterNode() : ExecutionAction("character", "platform") {}

    void Execute(Execution*, CharacterReference character, Ref<NavMeshSurface> platform) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        // Only the character is checked. An empty platform is a valid input with a meaning of its
        // own, so a check on it here would make it impossible to unparent.
        if (CheckInputForNull(instance))
            return;
        if (platform) {
            // Keeping the world pose means that the character stays where it stands and does not
            // jump to a place relative to the platform.
            instance->SetParent(&platform->transform(), Keep::WorldPose);
            return;
        }
        // Detached first, so that the mark below is set on an instance that no longer hangs from a
        // platform. A platform that was destroyed before the run reads as empty and leads here
        // too.
        instance->SetParent(nullptr, Keep::WorldPose);
        // Like a spawned character, it then lives as long as the game instance.
        instance->DontDestroyOnLoad(true);
    }

    std::string_view nodeDescription() const override {
        return "Parents the actor tied to the given character to a platform. Use 'null' to unparent the actor.";
    }
};

DESCRIBE(ParentCharacterNode) {
    type.Attribute(NodeNameAttribute{"Parent Character to Platform"});
    type.Attribute(NodeCategoryAttribute{"Navigation/Parent to Platform"});
}

// --- Character life --------------------------------------------------------------------------------------------------

class LoadCharacterNode final : public IEExecutionAction<CharacterReference> {
    REFLECTED(LoadCharacterNode, IEExecutionAction);

public:
    LoadCharacterNode() : IEExecutionAction("character") {}

    Routine IEExecute(Shared<Execution>, CharacterReference character) override {
        // The reference goes straight to the manager, without the test that InstanceOf makes, so
        // it has to be tested here.
        if (!character.isValid())
            co_return;
        const Ref<CharacterInstanceManager> manager = Characters();
        if (CheckInputForNull(manager))
            co_return;
        // The load runs as a gameplay coroutine of its own, and the node's routine keeps a share
        // of it in order to wait for it.
        const Shared<BWCoroutine> load =
            AsyncHelper::StartBWCoroutine(manager->IELoadCharacter(character), CoroutineType::Gameplay);
        // Holds the routine until the load has ended. A spawn wired behind "Complete" thus comes
        // after the load and not beside it.
        co_yield load;
    }

    std::string_view nodeDescription() const override {
        return "Loads a character actor into the CharacterInstanceManager. This is required before spawning a "
               "character.";
    }
};

DESCRIBE(LoadCharacterNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_loadchr"});
    type.Attribute(NodeNameAttribute{"Load Character"});
    type.Attribute(NodeCategoryAttribute{"Actor/Load Character"});
}

// Places a character at a locator. It neither loads the character nor waits for a load, so the
// order of the two nodes is up to the graph.
class SpawnCharacterNode final : public ExecutionAction<CharacterReference, Ref<Transform>> {
    REFLECTED(SpawnCharacterNode, ExecutionAction);

public:
    SpawnCharacterNode() : ExecutionAction("character", "location") {}

    void Execute(Execution*, CharacterReference character, Ref<Transform> location) override {
        // An invalid character is found first, and the locator is then not looked at. Both must
        // hold, as the locator is used for its place and its rotation below.
        if (!character.isValid() || CheckInputForNull(location))
            return;
        // The whole rotation is passed and not just the forward direction, so a tilt of the
        // locator reaches the manager as well. Without a manager nothing is spawned.
        if (const Ref<CharacterInstanceManager> manager = Characters())
            manager->SpawnCharacter(character, location->position(), location->rotation());
    }

    std::string_view nodeDescription() const override {
        return "Spawns a character. Be sure to load the character using 'Load Character' before spawning it.";
    }
};

DESCRIBE(SpawnCharacterNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_spwnchr"});
    type.Attribute(NodeNameAttribute{"Spawn Character"});
    type.Attribute(NodeCategoryAttribute{"Actor/Spawn Character"});
}

// Takes a character out of the scene through the manager. It does not ask first whether the
// character has been spawned, and it does not unload it.
class DespawnCharacterNode final : public ExecutionAction<CharacterReference> {
    REFLECTED(DespawnCharacterNode, ExecutionAction);

public:
    DespawnCharacterNode() : ExecutionAction("character") {}

    void Execute(Execution*, CharacterReference character) override {
        // Tested here because the reference bypasses InstanceOf. An invalid one ends the work
        // before the manager is looked up.
        if (!character.isValid())
            return;
        if (const Ref<CharacterInstanceManager> manager = Characters())
            manager->DespawnCharacter(character);
    }

    std::string_view nodeDescription() const override {
        return "Despawns a character. Be sure to unload the character when it's use is complete.";
    }
};

DESCRIBE(DespawnCharacterNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_despwnchr"});
    type.Attribute(NodeNameAttribute{"Despawn Character"});
    type.Attribute(NodeCategoryAttribute{"Actor/Despawn Character"});
}

// --- Speed and off-mesh ----------------------------------------------------------------------------------------------

constexpr std::string_view kOldSpeedTag = "node-old";

class OverrideCharacterSpeedNode;

// Sets a speed under one fixed tag and a fixed priority, so a graph has no say in how it ranks
// against other overrides. The override stays after the node is done; OverrideCharacterSpeedNode
// removes it when it runs for the same character.
class SetCharacterSpeedNode final : public ExecutionAction<CharacterReference, float> {
    REFLECTED(SetCharacterSpeedNode, ExecutionAction);

public:
    SetCharacterSpeedNode() : ExecutionAction("character", "speed") {}

    void Execute(Execution*, CharacterReference character, float speed) override {
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            return;
        // The priority of 100 lies above the ones that the newer node's description lists, the
        // highest of which is 50. The speed is passed as given, so 0 is not replaced by a default
        // here.
        actor->OverrideTargetSpeed(speed, std::string(kOldSpeedTag), 100, ValueStack::OverrideType::Override);
    }

    std::string_view nodeDescription() const override {
        return "Sets the character speed. 1 = walk; 2 = jog; 3 = run; 4 = sprint.";
    }
};

// Lets the graph choose priority, type and tag, so that several overrides can be told apart and
// cleared one by one. The tag given here is the one that ClearCharacterSpeedNode needs later.
class OverrideCharacterSpeedNode final
    : public ExecutionAction<CharacterReference, float, int, ValueStack::OverrideType, std::string> {
    REFLECTED(OverrideCharacterSpeedNode, ExecutionAction);

public:
    OverrideCharacterSpeedNode() : ExecutionAction("character", "speed", "priority", "type", "tag") {}

    void Execute(Execution*, CharacterReference character, float speed, int priority, ValueStack::OverrideType type,
                 std::string tag) override {
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            return;
        // Removes what SetCharacterSpeedNode may have left. Its entry has priority 100 and would
        // otherwise remain beside the new one, which may have only 50. Entries under other tags
        // are not touched.
        actor->ClearTargetSpeed(std::string(kOldSpeedTag));
        actor->OverrideTargetSpeed(speed, tag, priority, type);
    }

    std::string_view nodeDescription() const override {
        return "Sets the character speed for direct control or . 1 = walk; 2 = jog; 3 = run; 4 = sprint. Priorities: "
               "0 = minimum; 10 = volume default; 50 = conversations. Speeds that are not cleared will remain "
               "indefinitely.";
    }
};

// Stands after both classes because the mark below names the type of the newer node as the
// successor.
DESCRIBE(SetCharacterSpeedNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_chrspeed"});
    type.Attribute(NodeNameAttribute{"Set Character Speed"});
    type.Attribute(NodeCategoryAttribute{"Actor/Set Character Speed"});
    type.Attribute(DepreciatedNodeAttribute{"Deprecated. Use Override Character Speed instead.",
                                            &TypeOf<OverrideCharacterSpeedNode>()});
    type.Attribute(HideNodeInMenu{});
}

DESCRIBE(OverrideCharacterSpeedNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_chrspeedovr"});
    type.Attribute(NodeNameAttribute{"Override Character Speed"});
    type.Attribute(NodeCategoryAttribute{"Actor/Override Character Speed", "Actor/Override Character Speed"});
}

// Takes back an override by its tag. The tag has to be the same text that was given when the speed
// was set; priority and type play no part.
class ClearCharacterSpeedNode final : public ExecutionAction<CharacterReference, std::string> {
    REFLECTED(ClearCharacterSpeedNode, ExecutionAction);

public:
    ClearCharacterSpeedNode() : ExecutionAction("character", "tag") {}

    void Execute(Execution*, CharacterReference character, std::string tag) override {
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            return;
        // Only this tag is cleared, so overrides that were set under others stay in force.
        actor->ClearTargetSpeed(tag);
    }

    std::string_view nodeDescription() const override { return "Clears a previously set speed override."; }
};

DESCRIBE(ClearCharacterSpeedNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_chrspeedclr"});
    type.Attribute(NodeNameAttribute{"Clear Character Speed"});
    type.Attribute(NodeCategoryAttribute{"Actor/Clear Character Speed", "Actor/Clear Character Speed"});
}

// Hands the flag to the character's actor. The mode is set and not toggled, and no node here
// resets it, so a graph that turns it on has to turn it off with a second run.
class SetOffMeshModeNode final : public ExecutionAction<CharacterReference, bool> {
    REFLECTED(SetOffMeshModeNode, ExecutionAction);

public:
    SetOffMeshModeNode() : ExecutionAction("character", "offMesh") {}

    void Execute(Execution*, CharacterReference character, bool offMesh) override {
        const Ref<Actor> actor = ActorOf(InstanceOf(character));
        if (CheckInputForNull(actor))
            return;
        actor->SetOffMeshMode(offMesh);
    }
};

DESCRIBE(SetOffMeshModeNode) {
    type.Attribute(TypeIdentifierAttribute{"_n_offmesh"});
    type.Attribute(NodeNameAttribute{"Set Character Off Mesh"});
    type.Attribute(NodeCategoryAttribute{"Actor/Set Character Off Mesh"});
}

} // namespace BrindleTools::Actors

namespace BrindleTools::Player {

/// The actor of the object that the player controls.
class GetPlayableActorNode final : public ComputeNode<Ref<Actor>> {
    REFLECTED(GetPlayableActorNode, ComputeNode);

public:
    // PlayableActor sits in an unnamed namespace inside Actors and can be reached from here only
    // because both are in the same file. Moving this class elsewhere means moving the function
    // too. The result is empty when no avatar or actor is found.
    Ref<Actor> Execute(Execution&) override { return Actors::PlayableActor(); }
};

DESCRIBE(GetPlayableActorNode) {
    type.Attribute(NodeNameAttribute{"Get Playable Actor"});
    type.Attribute(NodeCategoryAttribute{"Actor/Get Playable Actor"});
}

} // namespace BrindleTools::Player
