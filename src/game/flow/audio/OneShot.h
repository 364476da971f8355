#pragma once

#include "audio/content/AudioAsset.h"
#include "engine/math/Vector.h"
#include "game/Prelude.h"

namespace Tarn {

/// Plays a sound once. One that is not set is silence, not a mistake. It fades out with its owner, if it has one.
void PlayOneShot(const Ref<Murmel::AudioAsset>& sound, Vector3 position = {}, const Object* owner = nullptr);

} // namespace Tarn
