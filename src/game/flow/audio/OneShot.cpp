#include "game/flow/audio/OneShot.h"

#include "audio/runtime/AudioPlayHelper.h"

namespace Tarn {

void PlayOneShot(const Ref<Murmel::AudioAsset>& sound, Vector3 position) {
    if (sound)
        Murmel::AudioPlayHelper::Play(sound.Get(), position);
}

} // namespace Tarn
