#pragma once

#include "audio/Prelude.h"
#include "engine/audio/EffectSettings.h"

namespace Engine {
class AudioMixer;
}

namespace Murmel {

/// A modest room, which is where designers begin.
inline constexpr ReverbSettings kUsualReverb{.dryLevel = -200,
                                             .room = -225,
                                             .roomHF = -500,
                                             .roomLF = -430,
                                             .decayTime = 0.95F,
                                             .decayHFRatio = 0.55F,
                                             .reflections = -1200,
                                             .reflectDelay = 0.03F,
                                             .reverb = -230,
                                             .reverbDelay = 0.02F,
                                             .hfReference = 4800,
                                             .lfReference = 280,
                                             .diffusion = 50,
                                             .density = 60};

inline constexpr EchoSettings kNoEcho{.decay = 0, .wet = 0};

/// Writes settings to the parameters that a mixer has for them. Each does nothing without a mixer.
namespace MixerParameters {

void Write(AudioMixer* mixer, const ReverbSettings& reverb);
void Write(AudioMixer* mixer, const EchoSettings& echo);
/// Only the levels that make the sound dry.
void WriteBypass(AudioMixer* mixer, bool withEcho);

} // namespace MixerParameters

/// Moves every value a fraction of the way, which is clamped to 0..1.
void Blend(ReverbSettings& settings, const ReverbSettings& target, float fraction);
void Blend(EchoSettings& settings, const EchoSettings& target, float fraction);

} // namespace Murmel
