/*
 * Carries out the nodes that act on scene objects, lights, rigid bodies, conditions, events and
 * checkpoints. Inputs arrive as Execute parameters, and most bodies pass them straight to one
 * engine or framework call. CheckInputForNull returns true for a missing input, and the nodes that
 * use it then skip their work or give a fallback; the others use the reference directly. One node,
 * the light fade, is a coroutine that runs over several frames. A DESCRIBE block stands before the
 * methods of each class and can attach attributes to its type.
 */
#include "framework/script/library/ObjectNodes.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/NodeAttributes.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/ConditionAsset.h"
#include "framework/scene/ConditionBehaviours.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/CheckpointBehaviour.h"

namespace BrindleTools {

DESCRIBE(SetGameObjectActive) {}

void SetGameObjectActive::Execute(Execution*, Ref<SceneObject> gameObject, bool active) {
    if (!CheckInputForNull(gameObject))
        gameObject->SetActive(active);
}

DESCRIBE(MoveGameObject) {}

void MoveGameObject::Execute(Execution*, Ref<SceneObject> gameObject, Ref<Transform> locator) {
    // Both inputs are tested before the first write, so a missing locator cannot leave the object
    // half moved. The second test is skipped when the first already fails.
    if (CheckInputForNull(gameObject) || CheckInputForNull(locator))
        return;
    // The locator is read once, so the object does not follow it later. Its position is read after
    // the turn, which matters if the locator hangs below the object and turns with it.
    gameObject->transform().setRotation(locator->rotation());
    gameObject->transform().setPosition(locator->position());
}

DESCRIBE(MoveGameObjectToPosition) {}

void MoveGameObjectToPosition::Execute(Execution*, Ref<SceneObject> gameObject, Vector3 position) {
    // The rotation is left alone, unlike in MoveGameObject.
    if (!CheckInputForNull(gameObject))
        gameObject->transform().setPosition(position);
}

DESCRIBE(SetGameObjectScene) {}

void SetGameObjectScene::Execute(Execution*, Ref<SceneObject> gameObject) {
    // The call needs the object itself and not the Ref, so the null test has to come before the
    // dereference.
    if (!CheckInputForNull(gameObject))
        BWBaseBehaviour::DontDestroyObjectOnLoad(*gameObject, true);
}

DESCRIBE(BreakGameObject) {}

void BreakGameObject::Execute(Ref<SceneObject> input, Vector3& position, Vector3& rotationEulerAngles, Vector3& scale) {
    // The outputs are references, so they are filled here as well. The scale falls back to one and
    // not zero, so that multiplying by it changes nothing.
    if (CheckInputForNull(input)) {
        position = Vector3::zero;
        rotationEulerAngles = Vector3::zero;
        scale = Vector3::one;
        return;
    }
    const Transform& transform = input->transform();
    position = transform.position();
    // Angles are worked out from the quaternion, so they can differ from the ones once entered and
    // still mean the same rotation.
    rotationEulerAngles = transform.rotation().eulerAngles();
    // Parents are not counted in: an object of local scale 1 under a parent of scale 2 gives 1.
    scale = transform.localScale();
}

DESCRIBE(LightSetColor) {}

void LightSetColor::Execute(Execution*, Ref<Light> light, Color color) {
    light->color = color;
}

std::string_view LightSetColor::nodeDescription() const {
    return "Sets the color of the provided light.";
}

DESCRIBE(LightSetRandomColor) {}

void LightSetRandomColor::Execute(Execution*, Ref<Light> light) {
    // The three numbers are drawn before the light is touched, so a missing light still uses up
    // three draws.
    const float hue = Random::Range(0.0F, 1.0F);
    const float saturation = Random::Range(0.0F, 1.0F);
    const float value = Random::Range(0.0F, 1.0F);
    // Saturation and value cover the whole range, so greys and dark colors turn up too; a value
    // near 0 is almost black whatever the hue. Alpha is set to 1 and is not random.
    light->color = Color::FromHsv(hue, saturation, value).WithAlpha(1);
}

std::string_view LightSetRandomColor::nodeDescription() const {
    return "Sets the color of the provided light to a random color.";
}

DESCRIBE(LightSetIntensity) {}

void LightSetIntensity::Execute(Execution*, Ref<Light> light, float intensity) {
    light->intensity = intensity;
}

std::string_view LightSetIntensity::nodeDescription() const {
    return "Sets the intensity of the provided light.";
}

DESCRIBE(LightFadeIntensity) {}

Routine LightFadeIntensity::IEExecute(Shared<Execution>, Ref<Light> light, float intensity, float duration) {
    // Written as a negated comparison so that a NaN duration is turned away along with zero and
    // negative ones. The division in the loop relies on this.
    if (CheckInputForNull(light) || !(duration > 0))
        co_return;
    float timeLeft = duration;
    // Read once, so the fade runs on a fixed line and overwrites changes made to the intensity
    // meanwhile.
    const float start = light->intensity;
    while (timeLeft > 0) {
        // Going from 2 to 6 in 1 second with frames of 0.25, timeLeft is 1, 0.75, 0.5 and 0.25,
        // which writes 2, 3, 4 and 5. The line after the loop then writes 6.
        light->intensity = start + Math::Clamp01(1 - timeLeft / duration) * (intensity - start);
        // A frame with a delta of zero leaves timeLeft as it was, so the fade waits and goes on
        // later.
        timeLeft -= Time::deltaTime();
        co_yield NextFrame{};
    }
    // The loop ends before a fraction of 1 is written, so this line is what makes the light reach
    // the target exactly.
    light->intensity = intensity;
}

std::string_view LightFadeIntensity::nodeDescription() const {
    return "Fades the intensity of the light to the target value over the provided duration.";
}

DESCRIBE(RigidbodyAddForce) {}

void RigidbodyAddForce::Execute(Execution*, Ref<Rigidbody> rigidbody, Vector3 force) {
    rigidbody->AddForce(force);
}

DESCRIBE(RigidbodyAddForceMirror) {}

// Does the same as RigidbodyAddForce; just the base class and the way the Execution is passed
// differ.
void RigidbodyAddForceMirror::Execute(Execution&, Ref<Rigidbody> rigidbody, Vector3 force) {
    rigidbody->AddForce(force);
}

DESCRIBE(RigidbodyAddForceOfType) {}

void RigidbodyAddForceOfType::Execute(Execution*, Ref<Rigidbody> rigidbody, Vector3 force, ForceMode forceMode) {
    rigidbody->AddForce(force, forceMode);
}

DESCRIBE(RigidbodyMovePosition) {}

void RigidbodyMovePosition::Execute(Execution*, Ref<Rigidbody> rigidbody, Vector3 position) {
    rigidbody->MovePosition(position);
}

DESCRIBE(RigidbodySetVelocity) {}

void RigidbodySetVelocity::Execute(Execution*, Ref<Rigidbody> rigidbody, Vector3 velocity) {
    rigidbody->setVelocity(velocity);
}

DESCRIBE(RigidbodySetKinematic) {}

void RigidbodySetKinematic::Execute(Execution*, Ref<Rigidbody> rigidbody, bool isKinematic) {
    rigidbody->setIsKinematic(isKinematic);
}

DESCRIBE(CheckConditionListNode) {}

bool CheckConditionListNode::Execute(Execution&, Ref<ConditionList> conditions) {
    // The order matters: value() is reached just when the list exists, and a missing list gives
    // false.
    return !CheckInputForNull(conditions) && conditions->value();
}

DESCRIBE(CheckConditionAssetNode) {}

bool CheckConditionAssetNode::Execute(Execution&, Ref<ConditionAsset> condition) {
    return !CheckInputForNull(condition) && condition->Evaluate();
}

DESCRIBE(FireEvent) {
    // The only DESCRIBE block here with a body; it marks the type with the timeline attribute.
    type.Attribute(TimelineNodeAttribute{});
}

void FireEvent::Execute(Execution*, GameEventReference eventReference) {
    // The reference is a plain value and not a Ref, so there is no null test; what happens without
    // a linked event is up to its own FireEvent.
    eventReference.FireEvent();
}

std::string_view FireEvent::nodeDescription() const {
    return "Raises the event. Use this to trigger events which other parts of the game can respond to.\n\n"
           "The color of the referenced event is used to indicate usages:\n\n"
           "Green: Valid link to global event.\n\n"
           "Blue: Valid link to local event.\n\n"
           "Orange: The event is assigned with an ID, but the event cannot be found. This is not cause for immediate "
           "concern, as this has likely happened because the linked event is a local event, and that scene is not "
           "loaded in the hierarchy. Consider leaving a comment on the node if this happens.\n\n"
           "Yellow: An unlinked event.";
}

DESCRIBE(SetCheckpoint) {}

void SetCheckpoint::Execute(Execution*, Ref<Checkpoint> checkpoint) {
    if (!CheckInputForNull(checkpoint))
        checkpoint->SetCheckpoint();
}

std::string_view SetCheckpoint::nodeDescription() const {
    return "Manually set the active checkpoint.";
}

DESCRIBE(SetCheckpointBehaviour) {}

void SetCheckpointBehaviour::Execute(Execution*, Ref<CheckpointBehaviour> checkpointBehaviour) {
    if (!CheckInputForNull(checkpointBehaviour))
        checkpointBehaviour->SetCheckpoint();
}

std::string_view SetCheckpointBehaviour::nodeDescription() const {
    return "Manually set the active checkpoint to the provided behaviour.";
}

DESCRIBE(IsCurrentCheckpointInZone) {}

bool IsCurrentCheckpointInZone::Execute(Execution&, Ref<Zone> zone) {
    const Ref<ServiceLocator> services = Game::instance()->services();
    // Without services the checkpoint is null as well, so both cases end in the same test below.
    const Ref<Checkpoint> checkpoint = services ? services->GetCheckpointService()->GetCurrentCheckpoint() : nullptr;
    if (!checkpoint)
        return false;
    // Compares ids and not objects, so two Zone objects with equal ids count as the same zone. The
    // given zone is first used here, so without a checkpoint the answer is false even if no zone
    // was given.
    return checkpoint->zone()->id() == zone->id();
}

std::string_view IsCurrentCheckpointInZone::nodeDescription() const {
    return "Gets the zone for the current checkpoint";
}

} // namespace BrindleTools
