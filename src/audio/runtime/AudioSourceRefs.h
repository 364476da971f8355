#pragma once

#include "audio/Prelude.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"

namespace Murmel {

/// On the template of the pool's sources: the engine's source, and the filters beside it, which should be disabled.
class AudioSourceRefs final : public Component {
    REFLECTED(AudioSourceRefs, Component);

public:
    Ref<AudioSource> source;
    Ref<LowPassFilter> lp;
    Ref<HighPassFilter> hp;
    Ref<EchoFilter> echo;
    Ref<ChorusFilter> chorus;
    Ref<ReverbFilter> reverb;
    Ref<DistortionFilter> distortion;

    void DisableAll() const;
};

} // namespace Murmel
