/*
 * Burns for `lifetime` seconds and sets creatures alight in the meantime. `Update` runs the time
 * down and removes the fire at the end, while the sound starts with `OnEnable` and stops with
 * `OnDisable`.
 */
#include "game/world/items/WorldObjectFire.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/QuimbleLife.h"

namespace Tarn {

DESCRIBE(WorldObjectFire) {
    type.PublicField("lifetime", &WorldObjectFire::lifetime).PublicField("fireSFX", &WorldObjectFire::fireSFX);
}

void WorldObjectFire::OnEnable() {
    if (fireSFX)
        _fireEventSFX = Murmel::AudioPlayHelper::CreateEventAndPlay(fireSFX.Get(), transform().position());
}

void WorldObjectFire::OnDisable() {
    // The tail is not cut off, so the sound can fade out after the fire is gone.
    if (_fireEventSFX)
        _fireEventSFX->Stop({.cancelTail = false});
}

void WorldObjectFire::Update() {
    // Time does not run before the fire is initialised, and a removed fire is not removed a second
    // time.
    if (!hasInit() || isRemoved())
        return;
    lifetime -= Time::deltaTime();
    if (lifetime <= 0)
        _worldManager->RemoveItem(*this);
}

bool WorldObjectFire::OnQuimbleDroppedEvent(Quimble& quimble) {
    // A dropped creature catches fire only when `SetDown` calls back. It may be gone by then, so
    // `QuimbleLife` is asked first.
    quimble.animationHelper().SetDown([life = QuimbleLife(&quimble)] {
        if (Quimble* landed = life.Get())
            landed->SetOnFire();
    });
    return true;
}

bool WorldObjectFire::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    if (auto* quimble = dynamic_cast<Quimble*>(&other); quimble && quimble->CanSetOnFire())
        quimble->SetOnFire();
    return false;
}

} // namespace Tarn
