/*
 * Voices join through `RegisterASC`, which also puts the group on the late update and hooks the
 * voice's stop. While it is registered there, each late update moves the normalizer towards a
 * target worked out afresh from the current levels. When the last voice has stopped, the group
 * leaves the late update again.
 */
#include "audio/mix/VoltageControlledAmplifier.h"

#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"
#include "audio/util/AudioUtil.h"

namespace Murmel {

DESCRIBE_ENUM(VoltageControlledAmplifier::VolumeType, Attenuation, RTPC, Final);

// `_volume` and `_normalizer` are not described, as they are run-time state that `OnEnable` sets
// up from `_cachedVolume` and a reset.
DESCRIBE(VoltageControlledAmplifier) {
    using A = VoltageControlledAmplifier;
    type.Field("_normalizeAgainstSum", &A::_normalizeAgainstSum).Field("_volumeMode", &A::_volumeMode);
    type.Field("_cachedVolume", &A::_cachedVolume).Field("_voiceLimit", &A::_voiceLimit);
    type.Field("_voiceLimitBehavior", &A::_voiceLimitBehavior).Field("_cooldown", &A::_cooldown);
}

void VoltageControlledAmplifier::RegisterASC(AudioSourceController& asc) {
    AudioManager* manager = AudioManager::instance();
    if (!manager)
        return;
    manager->audioReferenceManager().RegisterVoice(*this, asc);
    AudioManager::RegisterBehaviour(AudioUpdateType::LateUpdate, *this);
    asc.onStop.Add(this, &VoltageControlledAmplifier::OnVoiceStopped);
}

void VoltageControlledAmplifier::CalculateNormalizer(float deltaTime) {
    _normalizer->setValue(AudioUtil::Smooth(_normalizer->value(), NormalizerTarget(), kLerpSpeed, deltaTime));
}

void VoltageControlledAmplifier::OnEnable() {
    _volume->setValue(Math::Clamp01(_cachedVolume));
    _normalizer->Reset();
    _initialized = true;
}

void VoltageControlledAmplifier::OnVoiceStopped(AudioSourceController& asc) {
    AudioManager* manager = AudioManager::instance();
    if (!manager)
        return;
    // The voice must go before the count is taken: counted first, the last one would still give 1
    // and the update would never be removed.
    manager->audioReferenceManager().DeregisterVoice(*this, asc);
    if (manager->audioReferenceManager().GetVoiceCount(*this) == 0)
        AudioManager::DeregisterBehaviour(AudioUpdateType::LateUpdate, *this);
}

float VoltageControlledAmplifier::NormalizerTarget() const {
    AudioManager* manager = AudioManager::instance();
    // 1 means no scaling. A lone voice is never scaled, even when it is louder than the sum
    // allows.
    if (!manager || _normalizeAgainstSum <= 0 || manager->audioReferenceManager().GetVoiceCount(*this) < 2)
        return 1;

    float sum = 0;
    float loudest = 0;
    for (const Ref<AudioSourceController>& voice : manager->audioReferenceManager().VoicesOf(*this)) {
        const float level = LevelOf(*voice);
        sum += level;
        loudest = Math::Max(level, loudest);
    }
    // A quiet group gets less than the full sum. With a sum of 1.5, levels of 1 and 0.8 may reach
    // 1.5, so the target is 1.5 / 1.8, about 0.83; three voices at 0.2 may reach only 0.3 of their
    // 0.6, which gives 0.5.
    const float allowed = Math::Min(loudest * Math::Max(_normalizeAgainstSum, 1), _normalizeAgainstSum);
    return sum > 0 ? Math::Clamp01(allowed / sum) : 1;
}

float VoltageControlledAmplifier::LevelOf(const AudioSourceController& voice) const {
    // Such a voice adds nothing to the sum but still counts as one of the group.
    if (!voice.audioSource())
        return 0;
    switch (_volumeMode) {
    case VolumeType::RTPC: return voice.rtpcVol();
    case VolumeType::Final: return voice.finalVolume();
    default: return voice.attenuationVol();
    }
}

} // namespace Murmel
