/*
 * Runs an explosive from the tap to its own removal. OnTap starts a countdown routine, which
 * gathers the targets when the time is up and then calls Explode. A nuke only fires its event and
 * removes itself, while an ordinary charge destroys its targets in batches over several frames.
 * `_hasExploded` lets a single countdown reach the blast, and `_canDestroyWithExplosion` keeps
 * other blasts from taking this object while it still has work to do.
 */
#include "game/world/items/WorldObjectTNT.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioEvent.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/creatures/QuimbleManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/readouts/ProgressReadouts.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/RadiusVisualizers.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// How many items, and then how many creatures, a blast takes in one frame.
constexpr std::size_t kTargetsPerFrame = 15;

DESCRIBE(WorldObjectTNT) {
    type.Field("_isNuke", &WorldObjectTNT::_isNuke)
        .Field("_countDownTime", &WorldObjectTNT::_countDownTime)
        .Field("_blastRadius", &WorldObjectTNT::_blastRadius)
        .Field("_explosionParticleSystem", &WorldObjectTNT::_explosionParticleSystem)
        .Field("_countdownTimerUI", &WorldObjectTNT::_countdownTimerUI)
        .Field("_detonationEvent", &WorldObjectTNT::_detonationEvent)
        .Field("_ignitionEvent", &WorldObjectTNT::_ignitionEvent)
        .Field("_ignitionCondition", &WorldObjectTNT::_ignitionCondition)
        .Field("_depressedSprite", &WorldObjectTNT::_depressedSprite)
        .Field("_spriteRenderer", &WorldObjectTNT::_spriteRenderer)
        .Field("_tapHereIndicator", &WorldObjectTNT::_tapHereIndicator)
        .Field("_igniteSFX", &WorldObjectTNT::_igniteSFX)
        .Field("_ignitionErrorText", &WorldObjectTNT::_ignitionErrorText)
        .Field("_ignitionErrorTextLine2", &WorldObjectTNT::_ignitionErrorTextLine2);
}

// The timer stays hidden until a tap. Without a sound asset `_igniteEvent` stays empty, which is
// why its later uses test it.
void WorldObjectTNT::Start() {
    if (auto* visualizer = GetComponent<ObjectRadiusVisualizer>())
        visualizer->UpdateRadialVisuals(static_cast<float>(_blastRadius));
    if (_countdownTimerUI)
        _countdownTimerUI->sceneObject().SetActive(false);
    if (_igniteSFX)
        _igniteEvent = MakeShared<Murmel::AudioEvent>(_igniteSFX.Get(), this);
    InitCollider();
}

void WorldObjectTNT::TeardownGhost() {
    // The hint to tap appears only if the charge could be lit at this moment. Without a condition
    // it counts as ready, as it does in CanTap.
    Feedback::SetActive(_tapHereIndicator, ConditionExtensions::Evaluate(_ignitionCondition, true));
}

bool WorldObjectTNT::CanTap() {
    if (ConditionExtensions::Evaluate(_ignitionCondition, true))
        return true;

    if (const Ref<UIManager> ui = ServiceLocator::Get<UIManager>(); ui && ui->fakeErrorPanel()) {
        // Both lines of text are set before the panel is shown, so it does not open with an
        // earlier message.
        ui->fakeErrorPanel()->SetOverrideText(_ignitionErrorText.GetValue(), _ignitionErrorTextLine2.GetValue());
        ui->fakeErrorPanel()->SetVisible(true);
    }
    return false;
}

// Does not test the ignition condition itself; that is left to CanTap.
void WorldObjectTNT::OnTap(const RaycastHit& hit) {
    if (_countdownTimerUI)
        _countdownTimerUI->sceneObject().SetActive(true);
    StartCountdown();
    if (_spriteRenderer)
        _spriteRenderer->setSprite(_depressedSprite);
    Feedback::SetActive(_tapHereIndicator, false);
    WorldObject::OnTap(hit);
}

void WorldObjectTNT::StartCountdown() {
    _ignitionEvent.FireEvent();
    // A nuke is immune from ignition on. An ordinary charge becomes immune only in Explode, so
    // another blast can still destroy it during its countdown.
    if (_isNuke)
        _canDestroyWithExplosion = false;
    if (_igniteEvent)
        _igniteEvent->Play(transform().position());
    StartRoutine(IECountDown(_countDownTime));
}

Routine WorldObjectTNT::IECountDown(int time) {
    const auto duration = static_cast<float>(time);
    // The fill is set before the time is added. With a duration of 3 and frames of 0.5 it goes 0,
    // 1/6 and so on up to 5/6, and the sixth frame ends the loop. While the creatures are paused
    // the frames go by but the timer stands still. A duration of 0 skips the loop, and with it the
    // division.
    for (float timer = 0; timer < duration;) {
        co_yield NextFrame{};
        if (_countdownTimerUI)
            _countdownTimerUI->SetFill(timer / duration);
        if (!ServiceLocator::Get<QuimbleManager>()->isPaused())
            timer += Time::deltaTime();
    }

    // Each tap starts a countdown of its own.
    if (isRemoved() || std::exchange(_hasExploded, true))
        co_return;
    // Targets are gathered now and not at the tap, so whatever moved into the circle during the
    // countdown is hit and whatever left it is spared.
    CollectItemsInRange();
    Explode();
}

void WorldObjectTNT::CollectItemsInRange() {
    // The set drops repeats, so a target that the query returns twice is handled once.
    OrderedSet<Ref<IWorldInteractable>> seen;
    for (const Ref<IWorldInteractable>& target :
         InputManager::GetWorldInteractablesInArea(transform().position(), static_cast<float>(_blastRadius)))
        seen.insert(target);

    // An item that refuses explosions still falls through to the creature test. If the query
    // returns this very charge, it may enter the list too, but Explode clears its flag before the
    // list is worked through.
    for (const Ref<IWorldInteractable>& target : seen) {
        if (auto* item = target.As<WorldInteractable>(); item && item->CanDestroyWithExplosion())
            _objectsInRange.emplace_back(item);
        else if (auto* quimble = target.As<Quimble>())
            _quimblesInRange.emplace_back(quimble);
    }
}

void WorldObjectTNT::Explode() {
    if (_explosionParticleSystem)
        Instantiate(*_explosionParticleSystem, transform().position(), Quaternion::identity);
    if (_igniteEvent && _igniteEvent->isPlaying())
        _igniteEvent->Stop();
    // The destruction ends with this object, so no other blast may take it meanwhile.
    _canDestroyWithExplosion = false;

    // Fired while this object is still in the world, since both branches below lead to its
    // removal.
    _detonationEvent.FireEvent();
    if (_isNuke)
        _worldManager->RemoveItem(*this);
    else
        StartRoutine(IEDestroyEverything());
}

Routine WorldObjectTNT::IEDestroyEverything() {
    // True after each full batch and after the last target. With 32 targets it holds at indices
    // 14, 29 and 31, so creatures start in a fresh frame after the items. An empty list costs no
    // frame.
    const auto endsBatch = [](std::size_t index, std::size_t count) {
        return (index + 1) % kTargetsPerFrame == 0 || index + 1 == count;
    };

    for (std::size_t i = 0; i < _objectsInRange.size(); ++i) {
        WorldInteractable* item = _objectsInRange[i].Get();
        // Tested again because frames pass between batches, and an item may have been removed or
        // have become immune since it was collected. Skipped entries still count towards the
        // batch.
        if (item && !item->isRemoved() && !item->isGhost() && item->CanDestroyWithExplosion()) {
            item->HandleForcedRemovalEffects();
            _worldManager->RemoveItem(*item);
        }
        if (endsBatch(i, _objectsInRange.size()))
            co_yield NextFrame{};
    }
    for (std::size_t i = 0; i < _quimblesInRange.size(); ++i) {
        if (Quimble* quimble = _quimblesInRange[i].Get())
            quimble->Die(QuimbleCauseOfDeath::Exploded);
        if (endsBatch(i, _quimblesInRange.size()))
            co_yield NextFrame{};
    }
    // Must stay last, as the routine works on lists that this object owns.
    _worldManager->RemoveItem(*this);
}

} // namespace Tarn
