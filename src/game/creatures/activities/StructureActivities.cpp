/*
 * Carries out what creatures do at buildings: bathing, riding, delivering, mining, resting,
 * watching a show and being shot into space. Mine, dwelling and theatre share IndoorQuimbleState,
 * which hides the creature, counts down a stay and shows it again; they supply the length of the
 * stay, and the first two add their effects in OnComplete. Bath and roundabout keep a timer of
 * their own and finish with a jump, whose callback completes the interaction. The factory waits
 * for an animation instead, and the cannon hands the creature over at once.
 */
#include "game/creatures/activities/StructureActivities.h"

#include "engine/core/Describe.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleAudioHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/structures/WorldStructureFactory.h"
#include "game/world/structures/WorldStructureMine.h"
#include "game/world/structures/WorldStructureMountainNode.h"
#include "game/world/structures/WorldStructureOrbitalCannon.h"
#include "game/world/structures/WorldStructureRoundabout.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// Units per second.
constexpr float kRoundaboutJumpSpeed = 5;

} // namespace

DESCRIBE(StructureQuimbleState) {}
DESCRIBE(IndoorQuimbleState) {}

DESCRIBE(OreGenerationData) {
    type.PublicField("orePrefab", &OreGenerationData::orePrefab);
}

// Either test is enough, so a creature inside the building need not reach the position that the
// base class asks for.
bool StructureQuimbleState::IsInInteractionPosition() const {
    return isInsideStructure() || InteractionQuimbleStateBase::IsInInteractionPosition();
}

bool StructureQuimbleState::isInsideStructure() const {
    const auto* structure = target<WorldInteractable>();
    // A target that is missing or of another type counts as not inside.
    return structure && structure->IsInCollider(_quimble->transform().position());
}

void StructureQuimbleState::PlayActionSound() const {
    if (auto* structure = target<WorldInteractable>(); structure && _config->onActionSound)
        structure->SetPrimaryInteractionAudio(_config->onActionSound, true);
}

void IndoorQuimbleState::OnBeginInteraction() {
    _didAttach = true;
    // The stay is worked out once, at the start. A change of speed or of a flag during the stay no
    // longer alters it.
    _timer = GetStay();
    _quimble->SetRenderingEnabled(false);
}

void IndoorQuimbleState::OnUpdateInteraction() {
    _timer -= Time::deltaTime();
}

void IndoorQuimbleState::OnComplete(EndReason) {
    // Shows the creature only if this state has hidden it, and only once. An interaction that ends
    // before it began leaves the rendering alone.
    if (std::exchange(_didAttach, false))
        _quimble->SetRenderingEnabled(true);
}

float IndoorQuimbleState::SpeedFactor(float multiplier) const {
    const Ref<QuimbleStat> speed = _quimble->characteristics().speed();
    // With a starting value of 2 and a multiplier of 0.5, a speed of 3 gives 0.5, and a speed of 2
    // gives 1. A creature without the stat gets 1 as well.
    return speed && speed->value() > speed->config()->startingValue ? multiplier : 1;
}

DESCRIBE(QuimbleBathInteraction) {
    type.PublicField("duration", &QuimbleBathInteraction::duration);
}

DESCRIBE(QuimbleBathingInteractionState) {}

Own<BaseQuimbleState> QuimbleBathInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleBathingInteractionState>(*this, quimble);
}

void QuimbleBathingInteractionState::OnBeginInteraction() {
    // Time runs from here, so the jump into the bath is part of the duration.
    _timer = 0;
    PlayActionSound();
    const Vector3 bath = target()->transform().position();
    // A creature that is already inside has nowhere to jump from, so it is moved to the bath's
    // position and begins at once.
    if (isInsideStructure()) {
        _quimble->movementHelper().Teleport(bath, true);
        StartBathing(PathResult::Success);
    } else {
        _quimble->movementHelper().JumpLerp(bath, {this, &QuimbleBathingInteractionState::StartBathing});
    }
}

// The result of the jump is ignored; only a state that has stopped keeps the creature from
// bathing. The dirt goes at the start, so a bath that is cut short still cleans.
void QuimbleBathingInteractionState::StartBathing(PathResult) {
    if (!isRunning())
        return;
    _quimble->animationHelper().setIsDirty(false);
    _quimble->animationHelper().SetBathing();
}

void QuimbleBathingInteractionState::OnUpdateInteraction() {
    if (!_timer)
        return;
    *_timer += Time::deltaTime();
    if (*_timer < config().duration)
        return;

    // Emptied before the jump, or each further update would start another one. OnJumpedOut then
    // ends the interaction.
    _timer.reset();
    const Vector3 bath = target()->transform().position();
    const GridNode ground = PathingUtility::GetNearestQuimbleWalkableNode(bath);
    _quimble->audioHelper().PlayBathtubExit();
    // Without walkable ground nearby it jumps on the spot, so that the callback still comes and
    // the interaction can end.
    _quimble->movementHelper().JumpLerp(ground ? ground.position() : bath,
                                        {this, &QuimbleBathingInteractionState::OnJumpedOut});
}

DESCRIBE(QuimbleRoundaboutInteraction) {
    type.PublicField("duration", &QuimbleRoundaboutInteraction::duration);
}

DESCRIBE(QuimbleRoundaboutInteractionState) {}

Own<BaseQuimbleState> QuimbleRoundaboutInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleRoundaboutInteractionState>(*this, quimble);
}

void QuimbleRoundaboutInteractionState::OnBeginInteraction() {
    _timer = config().duration;
    // Noted before the creature is attached, since the roundabout may move it from then on.
    _exitPosition = _quimble->transform().position();
    _roundabout = target<WorldStructureRoundabout>();
    if (_roundabout)
        _roundabout->AttachQuimble(*_quimble);
    PlayActionSound();
}

void QuimbleRoundaboutInteractionState::OnUpdateInteraction() {
    if (!_timer)
        return;
    // Set on each update of the ride, so that the creature stays upright while the roundabout
    // turns.
    _quimble->transform().setRotation(Quaternion::identity);
    *_timer -= Time::deltaTime();
    // With a duration of 0, the first update already ends the ride.
    if (*_timer > 0)
        return;

    _timer.reset();
    // The jump has a fixed speed of its own, whatever the creature's stat. OnJumpedOff puts the
    // stat's value back.
    _quimble->movementHelper().SetSpeed(kRoundaboutJumpSpeed);
    _quimble->movementHelper().JumpLerp(_exitPosition, {this, &QuimbleRoundaboutInteractionState::OnJumpedOff});
}

void QuimbleRoundaboutInteractionState::OnJumpedOff(PathResult) {
    if (const Ref<QuimbleStat> speed = _quimble->characteristics().speed())
        _quimble->movementHelper().SetSpeed(static_cast<float>(speed->value()));
    Complete(EndReason::Success);
}

void QuimbleRoundaboutInteractionState::OnComplete(EndReason) {
    // Runs for every end reason, so a ride that is cut short frees the seat too. The exchange
    // empties the reference, and a second call detaches nothing.
    if (const Ref<WorldStructureRoundabout> roundabout = std::exchange(_roundabout, nullptr))
        roundabout->DetachQuimble(*_quimble);
}

DESCRIBE(QuimbleUseFactoryInteraction) {}
DESCRIBE(QuimbleFactoryInteractionState) {}

Own<BaseQuimbleState> QuimbleUseFactoryInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleFactoryInteractionState>(*this, quimble);
}

void QuimbleFactoryInteractionState::OnBeginInteraction() {
    _quimble->animationHelper().PlayDropoffAnim({this, &QuimbleFactoryInteractionState::OnPutDown});
}

void QuimbleFactoryInteractionState::OnPutDown() {
    // The next update ends it, and the creature keeps its load.
    if (!isRunning() || !coordinator())
        return;
    const std::string carried = _quimble->characteristics().isCarryingNameId;
    // Only a factory that refuses cancels the interaction, and then the load is kept. A target
    // that is no factory takes the load without being asked.
    if (auto* factory = target<WorldStructureFactory>(); factory && !factory->TryGiveItem(carried))
        return Complete(EndReason::CanceledInternally);
    _quimble->ClearCarriedItem();
    Complete(EndReason::Success);
}

DESCRIBE(QuimbleUseMineInteraction) {
    type.PublicField("duration", &QuimbleUseMineInteraction::duration)
        .PublicField("speedBuffDurationMultiplier", &QuimbleUseMineInteraction::speedBuffDurationMultiplier)
        .PublicField("defaultOrePrefab", &QuimbleUseMineInteraction::defaultOrePrefab)
        .PublicField("bonesPrefab", &QuimbleUseMineInteraction::bonesPrefab)
        .PublicField("normalizedChanceToSpawnBones", &QuimbleUseMineInteraction::normalizedChanceToSpawnBones)
        .PublicField("canSpawnBones", &QuimbleUseMineInteraction::canSpawnBones)
        .PublicField("oreGenerationData", &QuimbleUseMineInteraction::oreGenerationData);
}

DESCRIBE(QuimbleMineInteractionState) {}

Own<BaseQuimbleState> QuimbleUseMineInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleMineInteractionState>(*this, quimble);
}

void QuimbleMineInteractionState::OnComplete(EndReason endReason) {
    // Ore is chosen only after a full stay. The template is not spawned: the creature just
    // receives the name id of its item, and a template without that component gives nothing.
    const Ref<SceneObject> ore = endReason == EndReason::Success ? ChooseOre() : nullptr;
    if (const Ref<WorldInteractable> item = ore ? ore->GetComponent<WorldInteractable>() : nullptr)
        _quimble->TrySetCarryingItem(item->nameId());
    // Needed for every end reason, or the creature would stay invisible after an interrupted stay.
    IndoorQuimbleState::OnComplete(endReason);
}

Ref<SceneObject> QuimbleMineInteractionState::ChooseOre() const {
    const auto* mine = target<WorldStructureMine>();
    if (!mine)
        return {};

    const QuimbleUseMineInteraction& action = config();
    // Bones come before any ore, even in a mine without a mountain node. With a chance of 0.2, a
    // draw of 0.15 gives bones if the flag is true, and a draw of 0.2 does not. The flag is tested
    // for validity before its value is read.
    if (action.bonesPrefab && action.canSpawnBones.isValid() && Random::Value() < action.normalizedChanceToSpawnBones &&
        action.canSpawnBones.value())
        return action.bonesPrefab;
    if (!mine->mountainNode())
        return action.defaultOrePrefab;
    // The first entry that matches wins, so the order of the list matters. If none matches, the
    // creature comes out with nothing new.
    for (const OreGenerationData& entry : action.oreGenerationData) {
        if (entry.HasTarget(*mine->mountainNode()))
            return entry.orePrefab;
    }
    return {};
}

DESCRIBE(QuimbleUseDwellingInteraction) {
    type.PublicField("duration", &QuimbleUseDwellingInteraction::duration)
        .PublicField("speedBuffDurationMultiplier", &QuimbleUseDwellingInteraction::speedBuffDurationMultiplier)
        .PublicField("narrativeModifierBoolean", &QuimbleUseDwellingInteraction::narrativeModifierBoolean)
        .PublicField("narrativeModifierMultiplier", &QuimbleUseDwellingInteraction::narrativeModifierMultiplier);
}

DESCRIBE(QuimbleDwellingInteractionState) {}

Own<BaseQuimbleState> QuimbleUseDwellingInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleDwellingInteractionState>(*this, quimble);
}

float QuimbleDwellingInteractionState::GetStay() const {
    const QuimbleUseDwellingInteraction& action = config();
    const bool isModified = action.narrativeModifierBoolean.isValid() && action.narrativeModifierBoolean.value();
    // The factors multiply: a duration of 20, a speed factor of 0.5 and a modifier of 3 give 30
    // seconds. A flag that is not set up counts as false.
    return action.duration * SpeedFactor(action.speedBuffDurationMultiplier) *
           (isModified ? action.narrativeModifierMultiplier : 1);
}

void QuimbleDwellingInteractionState::OnComplete(EndReason endReason) {
    // Called before the check, so that the creature reappears even when the rest was interrupted.
    // Only a full stay cures it and makes it homed.
    IndoorQuimbleState::OnComplete(endReason);
    if (endReason != EndReason::Success)
        return;
    _quimble->CureSickness();
    _quimble->SetHomed();
}

// The theatre adds nothing but its duration to the indoor stay; unlike in the mine and the
// dwelling, a faster creature does not leave sooner.
DESCRIBE(QuimbleUseTheatreInteraction) {
    type.PublicField("duration", &QuimbleUseTheatreInteraction::duration);
}

DESCRIBE(QuimbleTheatreInteractionState) {}

Own<BaseQuimbleState> QuimbleUseTheatreInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleTheatreInteractionState>(*this, quimble);
}

DESCRIBE(QuimbleUseOrbitalCannonInteraction) {}
DESCRIBE(QuimbleUseOrbitalCannonInteractionState) {}

Own<BaseQuimbleState> QuimbleUseOrbitalCannonInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleUseOrbitalCannonInteractionState>(*this, quimble);
}

void QuimbleUseOrbitalCannonInteractionState::OnBeginInteraction() {
    auto* cannon = target<WorldStructureOrbitalCannon>();
    // Returns without completing, so nothing in this method ends the interaction at a cannon that
    // has been nuked.
    if (!cannon || cannon->HasBeenNuked())
        return;
    // The manager takes the creature first and the cannon is told second. After the handover this
    // state leaves the creature alone and uses only the local pointer to the cannon.
    ServiceLocator::Get<QuimbleManager>()->SpaceQuimble(*_quimble, *cannon);
    cannon->SpaceQuimble();
}

} // namespace Tarn
