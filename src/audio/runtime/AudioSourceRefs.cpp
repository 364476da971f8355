/*
 * Describes the slots of a pooled source and switches them off together, skipping empty ones. A
 * new slot has to be added to both the description and the array.
 */
#include "audio/runtime/AudioSourceRefs.h"

namespace Murmel {

DESCRIBE(AudioSourceRefs) {
    using R = AudioSourceRefs;
    type.PublicField("source", &R::source).PublicField("lp", &R::lp).PublicField("hp", &R::hp);
    type.PublicField("echo", &R::echo).PublicField("chorus", &R::chorus).PublicField("reverb", &R::reverb);
    type.PublicField("distortion", &R::distortion);
}

void AudioSourceRefs::DisableAll() const {
    for (const Ref<Component>& part : std::array<Ref<Component>, 7>{source, lp, hp, echo, chorus, reverb, distortion}) {
        if (part)
            part->setEnabled(false);
    }
}

} // namespace Murmel
