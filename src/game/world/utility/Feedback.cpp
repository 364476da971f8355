/*
 * Puts a check of the handle in front of pool, particle, object and shared-variable calls, so
 * callers can pass unset references straight through. The offset effect and the object list go
 * through the single-object functions, which check again, so empty entries in a list are skipped
 * too.
 */
#include "game/world/utility/Feedback.h"

#include "audio/runtime/AudioPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace Feedback {

void PlayEffect(const Ref<SceneObject>& effect, Vector3 position) {
    if (effect)
        ServiceLocator::Get<PoolManager>()->ClaimInstanceForOneShotParticle(effect, position);
}

void PlayOffsetEffect(const Ref<SceneObject>& effect, Vector3 position) {
    // PlayEffect's own check would come too late here, because the argument already dereferences
    // `effect`.
    if (effect)
        PlayEffect(effect, position + effect->transform().localPosition());
}

void SetPlaying(const Ref<ParticleSystem>& particles, bool isPlaying) {
    if (particles)
        isPlaying ? particles->Play() : particles->Stop();
}

void PlayWithAudio(const Ref<ParticleSystem>& particles) {
    if (!particles)
        return;
    // An object without an audio player still plays its particles.
    if (auto* player = particles->GetComponent<Murmel::AudioPlayer>())
        player->Play();
    particles->Play();
}

void SetActive(const Ref<SceneObject>& object, bool isActive) {
    if (object)
        object->SetActive(isActive);
}

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects)
        SetActive(object, isActive);
}

void Increment(const SharedIntReference& counter) {
    // A counter at the largest int stays there instead of overflowing.
    if (counter.isValid())
        counter.setValue(Math::SaturatingAdd(counter.value(), 1));
}

void SetFlag(const SharedBoolReference& flag, bool value) {
    if (flag.isValid())
        flag.setValue(value);
}

} // namespace Feedback

} // namespace Tarn
