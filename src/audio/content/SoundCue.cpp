/*
 * Registers a cue's authored fields and gives voices one uniform way to read its five RTPC
 * parameters. parameter() pairs an axis with its term, smoothing rate and plain value, and both
 * hasRTPC and OnEnable reach the terms through it by walking kParameterNames. Attenuation uses the
 * same Volume axis as the volume term, so it stays outside that table, with a getter and a check
 * of its own.
 */
#include "audio/content/SoundCue.h"

#include "audio/environment/AudioOcclusionConfig.h"
#include "audio/mix/AudioBus.h"
#include "audio/mix/VoltageControlledAmplifier.h"
#include "engine/assets/Serialization.h"
#include "engine/audio/AudioClip.h"

namespace Murmel {
namespace {

// An axis listed here needs a case in parameter(), which would otherwise throw from hasRTPC and
// OnEnable. The names serve only for the error text.
constexpr std::pair<YAxisType, std::string_view> kParameterNames[] = {
    {YAxisType::Volume, "VolumeRTPC"}, {YAxisType::Pitch, "PitchRTPC"},
    {YAxisType::Panning, "PanRTPC"},   {YAxisType::SpatialBlend, "SpatialBlendRTPC"},
    {YAxisType::Spread, "SpreadRTPC"},
};

} // namespace

DESCRIBE(SoundCue) {
    using C = SoundCue;
    type.Attribute(FileEnding{".cue"});
    type.Field("_clip", &C::_clip).Field("_priority", &C::_priority).Field("_bus", &C::_bus);
    type.Field("_volume", &C::_volume).Field("_pitch", &C::_pitch).Field("_pan", &C::_pan);
    type.Field("_spatialBlend", &C::_spatialBlend).Field("_spread", &C::_spread).Field("_doppler", &C::_doppler);
    type.Field("_loop", &C::_loop).Field("_randomTime", &C::_randomTime);
    type.Field("_fadeIn", &C::_fadeIn).Field("_fadeOut", &C::_fadeOut);
    type.Field("_rtpcxProvider", &C::_rtpcxProvider).Field("_occlusionConfig", &C::_occlusionConfig);
    type.Field("_voiceLimit", &C::_voiceLimit).Field("_voiceLimitBehavior", &C::_voiceLimitBehavior);
    // Only the authored cooldown, delay and offset are registered; the `_runtime` values that
    // override them are left out.
    type.Field("_cooldown", &C::_cooldown).Field("_delay", &C::_delay).Field("_offset", &C::_offset);
    type.Field("_dontHibernate", &C::_dontHibernate).Field("_vcas", &C::_vcas);
    type.Field("_attenuation", &C::_attenuation).Field("_attenuationLerp", &C::_attenuationLerp);
    type.Field("_volumeRTPC", &C::_volumeRTPC).Field("_volumeRTPCLerp", &C::_volumeRTPCLerp);
    type.Field("_pitchRTPC", &C::_pitchRTPC).Field("_pitchRTPCLerp", &C::_pitchRTPCLerp);
    type.Field("_panRTPC", &C::_panRTPC).Field("_panRTPCLerp", &C::_panRTPCLerp);
    type.Field("_spatialBlendRTPC", &C::_spatialBlendRTPC).Field("_spatialBlendRTPCLerp", &C::_spatialBlendRTPCLerp);
    type.Field("_spreadRTPC", &C::_spreadRTPC).Field("_spreadRTPCLerp", &C::_spreadRTPCLerp);
}

void SoundCue::setClip(AudioClip* clip) {
    _clip = clip;
}

float SoundCue::GetAttenuation(IAudioRTPCXProvider& xProvider) const {
    const float attenuation = _attenuation.GetValue(xProvider).value;
    // NaN has to be caught apart from the clamp, since comparisons with it are false and it could
    // slip through. It counts as 0, which is full attenuation.
    return std::isnan(attenuation) ? 0 : AudioRTPC::ClampYValue(YAxisType::Volume, attenuation);
}

// The term refers to the cue's own field, so the result must not outlive the cue.
SoundCue::Parameter SoundCue::parameter(YAxisType type) const {
    switch (type) {
    // The plain value here is 1 and not the cue's AudioVolume, which volume() hands out
    // separately.
    case YAxisType::Volume: return {_volumeRTPC, _volumeRTPCLerp, 1};
    case YAxisType::Pitch: return {_pitchRTPC, _pitchRTPCLerp, _pitch};
    case YAxisType::Panning: return {_panRTPC, _panRTPCLerp, _pan};
    case YAxisType::SpatialBlend: return {_spatialBlendRTPC, _spatialBlendRTPCLerp, _spatialBlend};
    case YAxisType::Spread: return {_spreadRTPC, _spreadRTPCLerp, _spread};
    }
    throw InvalidArgument(Format("A cue has no parameter {0}.", type));
}

// Attenuation is not looked at, so a cue with a term there and nowhere else still gives false.
bool SoundCue::hasRTPC() const {
    return std::ranges::any_of(kParameterNames,
                               [this](const auto& named) { return parameter(named.first).term.isActive(); });
}

// Only reports: a cue with a null reference stays enabled, and each faulty term logs its own
// error.
void SoundCue::OnEnable() {
    const auto check = [this](const AudioRTPCTerm& term, std::string_view termName) {
        if (AudioRTPCAsset::CheckNullRTPCAsset(term))
            Log::Error(Format("SoundCue {0} has null RTPC asset reference in {1}!", name(), termName), this);
    };
    check(_attenuation, "Attenuation");
    for (const auto& [axis, termName] : kParameterNames) {
        // The Parameter is a temporary, but its term is a reference to a field of the cue, so
        // `term` stays valid in the body.
        if (const AudioRTPCTerm& term = parameter(axis).term; term.type() != TermType::None)
            check(term, termName);
    }
}

} // namespace Murmel
