/*
 * Declares the nodes through which a script graph changes or queries the scene. Nodes that act
 * derive from ExecutionAction, its mirror variant or the coroutine variant, and list just their
 * inputs. Nodes that answer derive from ComputeNode, with the result type first, or from
 * BreakerNode, with the input first and the outputs after it. The constructors pass port names in
 * the order of those types, and Execute takes its parameters in the same order. The classes
 * declare no fields, so a call works from its parameters and the scene.
 */
#pragma once

// Scene objects, lights, rigid bodies, conditions, game events and checkpoints.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "framework/scene/GameEventReference.h"
#include "framework/script/families/BreakerNode.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/ExecutionActionMirror.h"
#include "framework/script/families/IEExecutionAction.h"

namespace Engine {
// Declared without their headers because they appear here just inside Ref. Code that reaches into
// them must include the real headers, as ObjectNodes.cpp does.
class Light;
class SceneObject;
class Transform;
} // namespace Engine

namespace BrindleTools {

// The same holds for these framework types. GameEventReference is different: it is passed by
// value, and its header is included above.
class Checkpoint;
class CheckpointBehaviour;
class ConditionAsset;
class ConditionList;
class Zone;

// A missing object is skipped, so the node then changes nothing.
class SetGameObjectActive final : public ExecutionAction<Ref<SceneObject>, bool> {
    REFLECTED(SetGameObjectActive, ExecutionAction);

public:
    // Names are matched to the types by position: "gameObject" labels the Ref and "active" the
    // bool.
    SetGameObjectActive() : ExecutionAction("gameObject", "active") {}
    // The Execution comes as a pointer in this family; the definitions in ObjectNodes.cpp leave it
    // unnamed because they do not use it.
    void Execute(Execution* execution, Ref<SceneObject> gameObject, bool active) override;
};

/// Takes the locator's rotation, then its position.
class MoveGameObject final : public ExecutionAction<Ref<SceneObject>, Ref<Transform>> {
    REFLECTED(MoveGameObject, ExecutionAction);

public:
    // The locator is a Transform and the target a SceneObject, so the compiler catches these two
    // being swapped in Execute, though not in the list of names.
    MoveGameObject() : ExecutionAction("gameObject", "locator") {}
    void Execute(Execution* execution, Ref<SceneObject> gameObject, Ref<Transform> locator) override;
};

// For a target given as a bare point; it has no rotation to hand over, so the object keeps its
// own.
class MoveGameObjectToPosition final : public ExecutionAction<Ref<SceneObject>, Vector3> {
    REFLECTED(MoveGameObjectToPosition, ExecutionAction);

public:
    MoveGameObjectToPosition() : ExecutionAction("gameObject", "position") {}
    void Execute(Execution* execution, Ref<SceneObject> gameObject, Vector3 position) override;
};

/// Moves the object into the scene that lasts as long as the game instance.
class SetGameObjectScene final : public ExecutionAction<Ref<SceneObject>> {
    REFLECTED(SetGameObjectScene, ExecutionAction);

public:
    SetGameObjectScene() : ExecutionAction("gameObject") {}
    void Execute(Execution* execution, Ref<SceneObject> gameObject) override;
};

/// World position, world rotation in degrees and local scale; zeros and a unit scale for a missing object.
class BreakGameObject final : public BreakerNode<Ref<SceneObject>, Vector3, Vector3, Vector3> {
    REFLECTED(BreakGameObject, BreakerNode);

public:
    BreakGameObject() : BreakerNode("input", "position", "rotationEulerAngles", "scale") {}
    // The three outputs share one type, so a change of order here must be repeated in the template
    // list and the port names. The compiler would not notice a mismatch.
    void Execute(Ref<SceneObject> input, Vector3& position, Vector3& rotationEulerAngles, Vector3& scale) override;
};

// The light and rigid-body nodes do not test their object: a missing one is reported as a failure.

class LightSetColor final : public ExecutionAction<Ref<Light>, Color> {
    REFLECTED(LightSetColor, ExecutionAction);

public:
    LightSetColor() : ExecutionAction("light", "color") {}
    void Execute(Execution* execution, Ref<Light> light, Color color) override;
    std::string_view nodeDescription() const override;
};

// Picks hue, saturation and value at random but keeps the color opaque.
class LightSetRandomColor final : public ExecutionAction<Ref<Light>> {
    REFLECTED(LightSetRandomColor, ExecutionAction);

public:
    LightSetRandomColor() : ExecutionAction("light") {}
    void Execute(Execution* execution, Ref<Light> light) override;
    std::string_view nodeDescription() const override;
};

// Writes the value at once; LightFadeIntensity is the node that gets there over time.
class LightSetIntensity final : public ExecutionAction<Ref<Light>, float> {
    REFLECTED(LightSetIntensity, ExecutionAction);

public:
    LightSetIntensity() : ExecutionAction("light", "intensity") {}
    void Execute(Execution* execution, Ref<Light> light, float intensity) override;
    std::string_view nodeDescription() const override;
};

/// Steps from the light's intensity to the target over scaled time, writing the target once the time is up. A
/// duration that is not positive leaves the light as it is.
class LightFadeIntensity final : public IEExecutionAction<Ref<Light>, float, float> {
    REFLECTED(LightFadeIntensity, IEExecutionAction);

public:
    // Intensity and duration are both floats, so only their position tells the target from the
    // time.
    LightFadeIntensity() : IEExecutionAction("light", "intensity", "duration") {}
    // A coroutine, so it goes on after the call that started it has returned. Parameters are taken
    // by value so that its frame holds its own copies across the yields; references could dangle.
    // Unlike the other light nodes, it tests the light and ends quietly if there is none.
    Routine IEExecute(Shared<Execution> execution, Ref<Light> light, float intensity, float duration) override;
    std::string_view nodeDescription() const override;
};

// Leaves the force mode to the default of AddForce; RigidbodyAddForceOfType lets the graph choose
// it.
class RigidbodyAddForce final : public ExecutionAction<Ref<Rigidbody>, Vector3> {
    REFLECTED(RigidbodyAddForce, ExecutionAction);

public:
    RigidbodyAddForce() : ExecutionAction("rigidbody", "force") {}
    void Execute(Execution* execution, Ref<Rigidbody> rigidbody, Vector3 force) override;
};

// Has the same inputs and effect as RigidbodyAddForce but belongs to the mirror family, so a
// change to one most likely belongs in the other too.
class RigidbodyAddForceMirror final : public ExecutionActionMirror<Ref<Rigidbody>, Vector3> {
    REFLECTED(RigidbodyAddForceMirror, ExecutionActionMirror);

public:
    RigidbodyAddForceMirror() : ExecutionActionMirror("rigidbody", "force") {}
    // This family passes the Execution by reference, not by pointer, and the override must match
    // that.
    void Execute(Execution& execution, Ref<Rigidbody> rigidbody, Vector3 force) override;
};

class RigidbodyAddForceOfType final : public ExecutionAction<Ref<Rigidbody>, Vector3, ForceMode> {
    REFLECTED(RigidbodyAddForceOfType, ExecutionAction);

public:
    // The force mode is an ordinary third input, passed on unchanged together with the force.
    RigidbodyAddForceOfType() : ExecutionAction("rigidbody", "force", "forceMode") {}
    void Execute(Execution* execution, Ref<Rigidbody> rigidbody, Vector3 force, ForceMode forceMode) override;
};

// Goes through the body's MovePosition, whereas MoveGameObjectToPosition writes to the transform.
class RigidbodyMovePosition final : public ExecutionAction<Ref<Rigidbody>, Vector3> {
    REFLECTED(RigidbodyMovePosition, ExecutionAction);

public:
    RigidbodyMovePosition() : ExecutionAction("rigidbody", "position") {}
    void Execute(Execution* execution, Ref<Rigidbody> rigidbody, Vector3 position) override;
};

// Replaces the velocity the body has, where the force nodes add to its motion.
class RigidbodySetVelocity final : public ExecutionAction<Ref<Rigidbody>, Vector3> {
    REFLECTED(RigidbodySetVelocity, ExecutionAction);

public:
    RigidbodySetVelocity() : ExecutionAction("rigidbody", "velocity") {}
    void Execute(Execution* execution, Ref<Rigidbody> rigidbody, Vector3 velocity) override;
};

class RigidbodySetKinematic final : public ExecutionAction<Ref<Rigidbody>, bool> {
    REFLECTED(RigidbodySetKinematic, ExecutionAction);

public:
    RigidbodySetKinematic() : ExecutionAction("rigidbody", "isKinematic") {}
    void Execute(Execution* execution, Ref<Rigidbody> rigidbody, bool isKinematic) override;
    // Sets the answer for this node explicitly; CheckConditionAssetNode returns false to the same
    // question.
    bool drawDataInputPortNames() const override { return true; }
};

/// False without a list.
class CheckConditionListNode final : public ComputeNode<bool, Ref<ConditionList>> {
    REFLECTED(CheckConditionListNode, ComputeNode);

public:
    CheckConditionListNode() : ComputeNode("conditions") {}
    // The list is asked anew on each call and nothing is kept here, so the answer follows the
    // conditions.
    bool Execute(Execution& execution, Ref<ConditionList> conditions) override;
};

/// False without an asset.
class CheckConditionAssetNode final : public ComputeNode<bool, Ref<ConditionAsset>> {
    REFLECTED(CheckConditionAssetNode, ComputeNode);

public:
    CheckConditionAssetNode() : ComputeNode("condition") {}
    // Calls Evaluate on the asset, where the list node above reads value().
    bool Execute(Execution& execution, Ref<ConditionAsset> condition) override;
    bool drawDataInputPortNames() const override { return false; }
};

// The event comes as a GameEventReference and not as a Ref, so this node has no missing-object
// case of its own.
class FireEvent final : public ExecutionAction<GameEventReference> {
    REFLECTED(FireEvent, ExecutionAction);

public:
    FireEvent() : ExecutionAction("eventReference") {}
    void Execute(Execution* execution, GameEventReference eventReference) override;
    std::string_view nodeDescription() const override;
};

// Takes the Checkpoint itself. SetCheckpointBehaviour below does the same job for a
// CheckpointBehaviour, and both skip a missing input.
class SetCheckpoint final : public ExecutionAction<Ref<Checkpoint>> {
    REFLECTED(SetCheckpoint, ExecutionAction);

public:
    SetCheckpoint() : ExecutionAction("checkpoint") {}
    void Execute(Execution* execution, Ref<Checkpoint> checkpoint) override;
    std::string_view nodeDescription() const override;
};

// Calls SetCheckpoint on the behaviour, so how the checkpoint is found from it is left to that
// class.
class SetCheckpointBehaviour final : public ExecutionAction<Ref<CheckpointBehaviour>> {
    REFLECTED(SetCheckpointBehaviour, ExecutionAction);

public:
    SetCheckpointBehaviour() : ExecutionAction("checkpointBehaviour") {}
    void Execute(Execution* execution, Ref<CheckpointBehaviour> checkpointBehaviour) override;
    std::string_view nodeDescription() const override;
};

/// False without a current checkpoint. A missing zone, given or the checkpoint's, is a failure.
class IsCurrentCheckpointInZone final : public ComputeNode<bool, Ref<Zone>> {
    REFLECTED(IsCurrentCheckpointInZone, ComputeNode);

public:
    IsCurrentCheckpointInZone() : ComputeNode("zone") {}
    // Zones are matched by id. The checkpoint is looked up through the game's services on each
    // call, so the answer changes as soon as another checkpoint becomes current.
    bool Execute(Execution& execution, Ref<Zone> zone) override;
    std::string_view nodeDescription() const override;
};

} // namespace BrindleTools
