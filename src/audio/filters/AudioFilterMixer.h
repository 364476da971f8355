#pragma once

#include "audio/filters/AudioFilterBase.h"
#include "engine/audio/AudioFilters.h"

namespace Murmel {

/// On the object of a voice's source: runs the voice's filters on its sound, in order, after the engine's own.
class AudioFilterMixer final : public AudioFilter {
    REFLECTED(AudioFilterMixer, AudioFilter);

public:
    void setFilters(const std::vector<Ref<IAudioFilter>>& filters);
    /// The filters then begin with silence in place of the clip, and make the sound themselves.
    bool synthesizerMode() const { return _synthesizerMode; }
    void setSynthesizerMode(bool isOn);

    void Process(std::span<float> samples, int channels) override;

private:
    void OnDestroy() { setFilters({}); }

    std::vector<Pinned<IAudioFilter>> _filters;
    bool _synthesizerMode = false;
};

} // namespace Murmel
