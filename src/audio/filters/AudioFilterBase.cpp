/*
 * Creates filter components by type, and stands between the caller and each filter's own
 * processing: a bypassed filter only gets `OnBypassed`, and the others are handed whole frames
 * alone.
 */
#include "audio/filters/AudioFilterBase.h"

#include "audio/filters/AudioSend.h"
#include "audio/filters/BiquadFilters.h"
#include "audio/filters/Delays.h"
#include "audio/filters/LoFiFilters.h"
#include "audio/filters/LoudnessMeter.h"

namespace Murmel {

DESCRIBE(AudioFilterBase) {}

AudioFilterBase* AudioFilterBase::AddTo(SceneObject& object, AudioFilterType type) {
    // The cast below takes the number over unchanged, so the first seven types have to match
    // `BiquadFilters::FilterType` in order and value.
    if (type >= AudioFilterType::AllpassFilter && type <= AudioFilterType::PeakingEQFilter) {
        auto& biquad = object.AddComponent<BiquadFilters>();
        biquad.setType(static_cast<BiquadFilters::FilterType>(type));
        biquad.UpdateVariables(0);
        return &biquad;
    }
    switch (type) {
    case AudioFilterType::TapeDelay: return &object.AddComponent<TapeDelay>();
    case AudioFilterType::BitCrusher: return &object.AddComponent<BitCrusher>();
    case AudioFilterType::LoudnessMeter: return &object.AddComponent<LoudnessMeter>();
    case AudioFilterType::Send: return &object.AddComponent<AudioSend>();
    case AudioFilterType::Receive: return &object.AddComponent<AudioReceive>();
    case AudioFilterType::BasicDelay: return &object.AddComponent<BasicDelay>();
    case AudioFilterType::Downsampler: return &object.AddComponent<Downsampler>();
    default: return nullptr;
    }
}

void AudioFilterBase::ProcessSamples(std::span<float> data, int channels) {
    if (_bypass)
        OnBypassed();
    else if (channels > 0 && std::ssize(data) >= channels)
        Process(data.first(data.size() - data.size() % channels), channels);
}

} // namespace Murmel
