/*
 * Registers each preview component's one public asset reference with reflection, and gives the
 * components no behaviour.
 */
#include "audio/content/Previewers.h"

namespace Murmel {

DESCRIBE(SoundCuePreviewer) {
    type.PublicField("cue", &SoundCuePreviewer::cue);
}

DESCRIBE(AudioScatterPreviewer) {
    type.PublicField("scatterContainer", &AudioScatterPreviewer::scatterContainer);
}

DESCRIBE(AudioMinigunPreviewer) {
    type.PublicField("minigunContainer", &AudioMinigunPreviewer::minigunContainer);
}

} // namespace Murmel
