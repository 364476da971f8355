/*
 * Plays a set sound through the audio package, passing its position and owner along.
 */
#include "game/flow/audio/OneShot.h"

#include "audio/runtime/AudioPlayHelper.h"

namespace Tarn {

void PlayOneShot(const Ref<Murmel::AudioAsset>& sound, Vector3 position, const Object* owner) {
    if (sound)
        Murmel::AudioPlayHelper::Play(sound.Get(), position, {.owner = owner});
}

} // namespace Tarn
