/*
 * Drives an apple tree from its spawner's events: each spawned apple falls in one routine while
 * the sprite at its slot grows back in another, and running out or being refilled repaints the
 * tree. Juice that touches the tree is used up and starts a timed boost, which changes the
 * spawner's count and interval. `Start` subscribes to the spawner, and `Setup` brings colour and
 * effects in line with the state it was given. Pause and pollution act by switching the spawner
 * off.
 */
#include "game/world/structures/WorldStructureAppleTree.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/MathExtensions.h"
#include "game/flow/sprites/SpriteShadow.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableSpawner.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/items/WorldObject.h"
#include "game/world/utility/Feedback.h"

namespace Tarn {

namespace {

constexpr std::string_view kJuiceNameId = "quimblejuice";

/// An apple moves in visible steps of this many seconds, and gains speed with each.
constexpr float kStepTime = 0.1F;
constexpr float kFirstFallSpeed = 5;
constexpr float kFallSpeedGain = 1.5F;
constexpr float kHopHeight = 0.25F;

/// In seconds.
constexpr float kRegrowthDelay = 0.5F;
constexpr float kRegrowthFrameTime = 0.2F;

/// Where a falling apple is after each step: down to the ground, then in one hop to `landingPoint`.
std::vector<Vector3> TraceFall(Vector3 position, Vector3 landingPoint) {
    std::vector<Vector3> steps;
    for (float speed = kFirstFallSpeed; position.y > 0;) {
        // The gain comes before the move, so the first step already runs at 6.5, not at
        // `kFirstFallSpeed`.
        speed += kFallSpeedGain;
        position.y = std::max(0.0F, position.y - speed * kStepTime);
        steps.push_back(position);
    }
    position.y = 0;
    // The top of the hop lies halfway to the landing point, raised by `kHopHeight`.
    steps.push_back(Vector3::Lerp(position, landingPoint, 0.5F) + Vector3::up * kHopHeight);
    steps.push_back(landingPoint);
    return steps;
}

} // namespace

DESCRIBE(WorldStructureAppleTree) {
    type.PublicField("spawner", &WorldStructureAppleTree::spawner)
        .PublicField("enabledWhileNotDepleted", &WorldStructureAppleTree::enabledWhileNotDepleted)
        .PublicField("juicedEffect", &WorldStructureAppleTree::juicedEffect)
        .PublicField("appleSpawnSprites", &WorldStructureAppleTree::appleSpawnSprites)
        .PublicField("appleAnim", &WorldStructureAppleTree::appleAnim)
        .PublicField("juicedMaxSpawnCountMultiplier", &WorldStructureAppleTree::juicedMaxSpawnCountMultiplier)
        .PublicField("juicedSpawnRateMultiplier", &WorldStructureAppleTree::juicedSpawnRateMultiplier)
        .PublicField("boostedJuicedSpawnRateMultiplier", &WorldStructureAppleTree::boostedJuicedSpawnRateMultiplier)
        .PublicField("boostedJuicedDuration", &WorldStructureAppleTree::boostedJuicedDuration)
        .Field("_defaultSpriteColor", &WorldStructureAppleTree::_defaultSpriteColor)
        .Field("_juicedSpriteColor", &WorldStructureAppleTree::_juicedSpriteColor)
        .Field("_depletedSpriteColor", &WorldStructureAppleTree::_depletedSpriteColor);
    type.Method("RejuvenateTree", &WorldStructureAppleTree::RejuvenateTree);
}

void WorldStructureAppleTree::Start() {
    InitCollider();
    spawner->onDepletedEvent.Add(this, &WorldStructureAppleTree::OnAppleCountChanged);
    spawner->onRejuvinatedEvent.Add(this, &WorldStructureAppleTree::OnAppleCountChanged);
    spawner->onSpawnedEvent.Add(this, &WorldStructureAppleTree::OnSpawned);
}

void WorldStructureAppleTree::Setup(WorldManager& worldManager, bool existingSceneObject,
                                    const Shared<WorldInteractableStateBase>& stateData) {
    WorldStructure::Setup(worldManager, existingSceneObject, stateData);
    // This paints the plain or depleted colour without asking about juice, and takes the juice
    // from a tree with no apples. `EnableJuiceEffect` has to follow, or a juiced tree would start
    // in the wrong colour.
    OnAppleCountChanged();
    EnableJuiceEffect(state().isJuiced);
}

void WorldStructureAppleTree::SetPaused(bool doPause) {
    WorldStructure::SetPaused(doPause);
    // Ending a pause must not wake the spawner of a polluted tree.
    spawner->setEnabled(!doPause && !IsPolluted());
}

void WorldStructureAppleTree::OnPollutedStateChanged(bool oldValue, bool newValue) {
    WorldStructure::OnPollutedStateChanged(oldValue, newValue);
    spawner->setEnabled(!newValue);
}

void WorldStructureAppleTree::RejuvenateTree() {
    spawner->SetSpawnCount(spawner->GetInitMaxLifetimeSpawnCount());
}

bool WorldStructureAppleTree::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    auto* juice = dynamic_cast<WorldInteractable*>(&other);
    // Juice that is already removed is turned away, so that one item cannot start the boost twice.
    if (!juice || juice->isRemoved() || juice->nameId() != kJuiceNameId)
        return false;
    SetJuiced(boostedJuicedDuration);
    _worldManager->RemoveItem(*juice);
    return true;
}

void WorldStructureAppleTree::OnJuicedStateChanged(bool, bool newValue) {
    // Only the start of the boost refills the tree: with 5 apples at first and a multiplier of 3
    // it gets 15. The product is capped instead of overflowing, and the end of the boost leaves
    // the count alone.
    if (newValue)
        spawner->SetSpawnCount(
            Math::SaturatingMultiply(spawner->GetInitMaxLifetimeSpawnCount(), juicedMaxSpawnCountMultiplier));
    const float factor = newValue ? boostedJuicedSpawnRateMultiplier : juicedSpawnRateMultiplier;
    // Both factors apply to the initial interval, so repeated boosts do not add up. With 10
    // seconds at first and factors of 0.5 and 0.8, apples come every 5 seconds during the boost
    // and every 8 after it, not every 10 again.
    spawner->SetCurrSpawnRateSeconds(spawner->GetInitSpawnRateSeconds() * factor);
    EnableJuiceEffect(newValue);
}

void WorldStructureAppleTree::EnableJuiceEffect(bool enable) {
    Feedback::SetPlaying(juicedEffect, enable);
    if (enable || state().isJuiced)
        SetColor(_juicedSpriteColor);
    else
        SetDefaultColor();
}

void WorldStructureAppleTree::SetDefaultColor() {
    // A polluted tree keeps the colour that it has.
    if (!IsPolluted())
        SetColor(spawner->IsDepleted() ? _depletedSpriteColor : _defaultSpriteColor);
}

void WorldStructureAppleTree::OnAppleCountChanged() {
    const bool isDepleted = spawner->IsDepleted();
    SetDefaultColor();
    Feedback::SetActive(enabledWhileNotDepleted, !isDepleted);
    // A tree without apples loses its juice at once, even if time is left on the boost.
    if (isDepleted && state().isJuiced)
        SetUnjuiced();
}

void WorldStructureAppleTree::OnSpawned(WorldInteractable& apple, int index) {
    const Vector3 trunk = transform().position();
    // The apple lands one unit from the trunk, on the side where it hung, however far out that
    // was.
    StartRoutine(DropApple(apple, trunk + MathExtensions::xz3(apple.transform().position() - trunk).normalized()));
    // An index without a sprite, or an empty slot, only skips the regrowth; the apple falls all
    // the same.
    if (index >= 0 && index < std::ssize(appleSpawnSprites) && appleSpawnSprites[index])
        StartRoutine(GrowApple(appleSpawnSprites[index]));
}

Routine WorldStructureAppleTree::DropApple(Ref<WorldInteractable> apple, Vector3 landingPoint) {
    // Physics stays off while the routine sets the positions itself, and comes back on at the end
    // only if nobody has taken the apple.
    apple->EnablePhysics(false, MovementStopCondition::Horizontal);
    if (apple->shadow())
        apple->shadow()->EnableUpdating(true);

    // A new apple has never been lifted, so this also tells of one that the player has let go again.
    const auto isTaken = [apple] {
        const auto* item = apple.As<WorldObjectBase>();
        return !apple || apple->isRemoved() || apple->isDragging() || (item && item->GetHasMoved());
    };
    // The whole path is worked out before the first wait. The apple can be taken or destroyed
    // during any wait, so it is checked again before each move; once it is taken, the routine
    // stops without touching it.
    for (const Vector3 step : TraceFall(apple->transform().position(), landingPoint)) {
        co_yield Delay{kStepTime};
        if (isTaken())
            co_return;
        apple->transform().setPosition(step);
    }
    co_yield Delay{kStepTime};
    if (!isTaken())
        apple->EnablePhysics(true, MovementStopCondition::Gravity);
}

// The slot is blank for 0.5 seconds, then each frame shows for 0.2: four frames take 1.3 seconds.
// The last frame stays as the grown apple.
Routine WorldStructureAppleTree::GrowApple(Ref<SpriteRenderer> renderer) {
    renderer->setSprite(nullptr);
    co_yield Delay{kRegrowthDelay};
    for (std::size_t i = 0; i < appleAnim.size(); ++i) {
        renderer->setSprite(appleAnim[i]);
        co_yield Delay{kRegrowthFrameTime};
    }
}

} // namespace Tarn
