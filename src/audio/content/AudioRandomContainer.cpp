/*
 * Plays one cue out of a list with a random volume and pitch, unless a cooldown or a voice limit
 * refuses it. A play checks the cooldown, takes a cue, tests the voice limit, and only then adds
 * the container's delay, volume and offset and starts the voice. Cues are drawn one play ahead, so
 * enabling the container has to seed the first one; it also tidies the ranges that the draws use.
 * Its file may refer to existing cues or describe its own as a list of clips.
 */
#include "audio/content/AudioRandomContainer.h"

#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"
#include "audio/util/AudioUtil.h"
#include "engine/assets/Serialization.h"

namespace Murmel {
namespace {

constexpr float kLowestPitch = 0.1F;
constexpr float kHighestPitch = 3;

// A range of one value comes back exactly, so a fixed pitch of 1 passes the `pitch != 1` test in
// `Play`.
float Draw(float min, float max) {
    return min == max ? min : Random::Range(min, max);
}

void TidyRange(float& min, float& max, float lowest, float highest) {
    constexpr int kDecimals = 2;
    // The upper end goes first because it then bounds the lower one: a volume range of 0.9 to 0.5
    // becomes 0.5 to 0.5.
    max = AudioUtil::RoundAndClamp(max, lowest, highest, kDecimals);
    min = AudioUtil::RoundAndClamp(min, lowest, max, kDecimals);
}

} // namespace

DESCRIBE(AudioRandomContainer) {
    using C = AudioRandomContainer;
    type.Attribute(FileEnding{".cues"}).Attribute(ShortForm(&C::Read));
    type.Field("_minVolume", &C::_minVolume).Field("_maxVolume", &C::_maxVolume);
    type.Field("_minPitch", &C::_minPitch).Field("_maxPitch", &C::_maxPitch);
    type.Field("_voiceLimit", &C::_voiceLimit).Field("_voiceLimitBehavior", &C::_voiceLimitBehavior);
    type.Field("_cooldown", &C::_cooldown).Field("_delay", &C::_delay).Field("_offset", &C::_offset);
    type.PublicField("cues", &C::cues);
}

SoundCue* AudioRandomContainer::GetCue(int index) {
    // A single cue is returned whatever the index, and nothing is drawn.
    if (cues.size() < 2)
        return cues.empty() ? nullptr : cues.front().Get();
    const bool isChosen = index >= 0 && index < std::ssize(cues);
    // Held in a local, because `DrawNextCue` overwrites `nextCue`. An index out of range counts as
    // no choice.
    const Ref<SoundCue> cue = isChosen ? cues[index] : nextCue ? nextCue : cues.front();
    DrawNextCue();
    return cue.Get();
}

Shared<AudioVolumeStruct> AudioRandomContainer::GetVolume() const {
    return MakeShared<AudioVolumeStruct>(Math::Clamp01(Draw(_minVolume, _maxVolume)));
}

float AudioRandomContainer::GetPitch() const {
    return Math::Clamp(Draw(_minPitch, _maxPitch), kLowestPitch, kHighestPitch);
}

AudioSourceController* AudioRandomContainer::Play(Vector3 worldPos, PlayRequest request, const CueChooser& getCueFunc) {
    AudioManager* manager = AudioManager::instance();
    // That call reports the missing manager.
    if (!manager)
        return AudioManager::Play(nextCue.Get(), worldPos, request);

    AudioReferenceManager& references = manager->audioReferenceManager();
    // Tested before `GetCue`, so that a play refused by the cooldown does not use up a draw. The
    // voice limit needs the cue for its attenuation and has to come later.
    if (!references.CheckIfCooldown(*this, static_cast<float>(AudioClock::dspTime())))
        return nullptr;
    SoundCue* cue = GetCue(getCueFunc ? getCueFunc(*this) : -1);
    if (!cue)
        return nullptr;
    const VoiceLimitVerdict verdict =
        references.VoiceLimitingTest(*this, manager->ProbeAttenuation(*cue, worldPos, request.followTransform.Get()));
    if (!verdict.getSource)
        return nullptr;

    // A positive delay in the request replaces the container's, and the cue's is added either way:
    // with 0.5 requested, 2 here and 0.1 in the cue, the result is 0.6, not 2.6.
    request.delayOverride = (request.delayOverride > 0 ? request.delayOverride : _delay) + cue->delay();
    request.volumes.emplace_back(GetVolume());
    const float cueOffset = cue->offset();
    // The combined offset is lent to the cue for this one call and then put back, since other
    // containers may share the cue and repeated plays would add it up.
    cue->setOffset(cueOffset + _offset);
    AudioSourceController* voice = AudioManager::Play(cue, worldPos, request, verdict.behavior);
    cue->setOffset(cueOffset);
    if (!voice)
        return nullptr;

    if (const float pitch = GetPitch(); pitch != 1)
        voice->setScriptable(&ScriptableValues::pitch, pitch);
    references.RegisterVoice(*this, *voice);
    voice->AddOriginAsset(*this);
    return voice;
}

void AudioRandomContainer::Read(AudioRandomContainer& container, const Json& json, FieldReader& reader) {
    Json fields = json;
    if (json.Contains("clips")) {
        if (json.Contains("cues"))
            reader.Fail(R"(give either "cues" or "clips")");
        // Taken out of the copy so that `ReadFields` sees only the described fields.
        const Json own = fields.Take({"clips", "cue"});
        container.ReadOwnCues(own["clips"], own["cue"], reader);
    }
    reader.ReadFields(fields, Instance::Of(container));
}

void AudioRandomContainer::ReadOwnCues(const Json& clips, Json settings, FieldReader& reader) {
    for (const Json& clip : clips.AsArray()) {
        // All the clips share one set of settings, in which only the clip changes from cue to cue.
        settings.Set("_clip", clip);
        reader.Read(settings, _ownCues.emplace_back(), "cue");
        _ownCues.back()->setName(Format("{0} {1}", name(), _ownCues.size()));
        cues.push_back(_ownCues.back());
    }
}

void AudioRandomContainer::OnEnable() {
    TidyRange(_minVolume, _maxVolume, 0, 1);
    TidyRange(_minPitch, _maxPitch, kLowestPitch, kHighestPitch);
    _lastIndex = -1;
    nextCue = cues.empty() ? nullptr : cues.front();
}

void AudioRandomContainer::DrawNextCue() {
    constexpr int kMostDraws = 5;
    int index = _lastIndex;
    // Redraws on a repeat, five draws at most. With two cues and even odds, all five repeat once
    // in 32 times. The caller must ensure that `cues` is not empty.
    for (int draws = 0; draws < kMostDraws && index == _lastIndex; ++draws)
        index = AudioUtil::RNG().Range(0, static_cast<int>(cues.size()));

    nextCue = cues[index];
    if (nextCue) {
        _lastIndex = index;
    } else {
        // `_lastIndex` stays as it was, and `GetCue` falls back on the first cue while `nextCue`
        // is null.
        Log::Error(
            Format("AudioRandomContainer {0}'s next cue will be null from index {1}. Please check!", name(), index),
            this);
    }
}

} // namespace Murmel
