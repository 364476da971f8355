/*
 * Measures the space around the listener with batches of random rays and turns the findings into
 * mixer reverb. When a batch is done, CalculateReverb takes its results and Raycasts starts the
 * next; an unfinished one is left for a later update, while the mixer is still written. Record
 * feeds three queues of recent rays, whose averages give room size, outdoorness and reverb time
 * unless zones override them. ToReverbSettings maps these and the diffusion to mixer values, and
 * echo comes from the zones alone.
 */
#include "audio/environment/AudioDynamicReverb.h"

#include "audio/runtime/AudioListenerController.h"
#include "audio/runtime/AudioManager.h"
#include "audio/util/AudioUtil.h"
#include "engine/audio/AudioMixer.h"

namespace Murmel {
namespace {

constexpr float kReverbLerpSpeed = 5;
constexpr float kEchoLerpSpeed = 2;

// Clamping matters for the averages of hits and reflections, which can be negative and then count
// as 0.
float ToPercent(float fraction) {
    return Math::Clamp01(fraction) * 100;
}

} // namespace

DESCRIBE(DynamicReverbConfig) {
    using C = DynamicReverbConfig;
    type.PublicField("mixer", &C::mixer).PublicField("basic", &C::basic).PublicField("layers", &C::layers);
    type.PublicField("raysAmount", &C::raysAmount).PublicField("collideInfoSize", &C::collideInfoSize);
    type.PublicField("detectionRange", &C::detectionRange).PublicField("detectionAngleLow", &C::detectionAngleLow);
    type.PublicField("detectionAngleHigh", &C::detectionAngleHigh);
    type.PublicField("initialDiffusion", &C::initialDiffusion).PublicField("materialConfig", &C::materialConfig);
    type.PublicField("roomSizeCurve", &C::roomSizeCurve).PublicField("outdoornessCurve", &C::outdoornessCurve);
    type.PublicField("enableEcho", &C::enableEcho);
}

DESCRIBE(AudioDynamicReverb) {}

// The ray count and the queue size are read only here, so changing them in the config takes
// another call. With the defaults of 128 rays and 512 entries, the last four batches decide the
// result.
void AudioDynamicReverb::Initialize(const DynamicReverbConfig& config) {
    _rays = RaycastBatch(Math::Max(config.raysAmount, 0));
    _collideHits = _collideLength = _collideReflection = FixedSizeFloatQueue(config.collideInfoSize);
    _config = config;
}

void AudioDynamicReverb::UpdateReverb() {
    if (!_config)
        return;
    AudioMixer* mixer = _config->mixer.Get();
    if (bypass) {
        MixerParameters::WriteBypass(mixer, _config->enableEcho);
        return;
    }
    if (_rays.isDone()) {
        // Results are taken before Raycasts fills in new commands and schedules the batch again.
        CalculateReverb();
        Raycasts();
    }
    MixerParameters::Write(mixer, ToReverbSettings());
    if (_config->enableEcho) {
        // Unlike the measured values, echo moves on every update, whether or not a batch is done.
        // At 0.02 s per frame the fraction is 0.04.
        Blend(echo, EchoOfZones(), kEchoLerpSpeed * Time::deltaTime());
        MixerParameters::Write(mixer, echo);
    }
}

// Zones form a set, so entering twice counts once and a single exit removes the zone.
void AudioDynamicReverb::EnterReverbZone(ReverbZone& reverbZone) {
    _reverbZones.insert(reverbZone);
}

void AudioDynamicReverb::ExitReverbZone(ReverbZone& reverbZone) {
    _reverbZones.erase(reverbZone);
}

// All rays of a batch start at one point, and each gets a new random direction, so successive
// batches cover different parts of the space.
void AudioDynamicReverb::Raycasts() {
    const Vector3 origin = AudioManager::instance()->listenerController().randomPointsCenter->position();
    for (RaycastCommand& command : _rays.commands()) {
        const Vector3 direction =
            AudioUtil::GenerateRandomPointUpward(_config->detectionAngleLow, _config->detectionAngleHigh);
        command = {Ray(origin, direction), _config->detectionRange, {_config->layers, TriggerQuery::Ignore}};
    }
    _rays.Schedule();
}

void AudioDynamicReverb::CalculateReverb() {
    // Without materials the four values keep their last state, yet UpdateReverb goes on casting
    // and writing them.
    if (!_config->materialConfig) {
        Log::Error(Format("_materialConfig is not assigned. Reverb won't be calculated for {0}", name()),
                   &sceneObject());
        return;
    }
    for (const RaycastHit& hit : _rays.results())
        Record(hit, *_config->materialConfig);

    // The longest possible sum is range times capacity: 80 * 512 = 40960 by default, so a sum of
    // 10240 gives a size of 25.
    const float longestSum = _config->detectionRange * static_cast<float>(_collideLength.capacity());
    const float size = ToPercent(longestSum > 0 ? _collideLength.sum() / longestSum : 0);
    // Hits count 1 and misses -1, so with three hits in four the average is 0.5 and `open` is 50.
    // Once half the rays miss, the average is 0 and `open` is already 100.
    const float open = 100 - ToPercent(_collideHits.average());
    // An override replaces only the target, so the value still glides when a zone is entered or
    // left. The curves apply to measured values and not to those of a zone.
    const auto moveTowards = [this](float& value, int (ReverbZone::*ofZone)() const, float measured) {
        value = AudioUtil::Smooth(value, Overridden(ofZone, measured), kReverbLerpSpeed, Time::deltaTime());
    };
    moveTowards(roomSize, &ReverbZone::roomSize, _config->roomSizeCurve.Evaluate(size));
    moveTowards(outdoorness, &ReverbZone::outdoorness, _config->outdoornessCurve.Evaluate(open));
    moveTowards(reverbTime, &ReverbZone::reverbTime, ToPercent(_collideReflection.average()));
    // Diffusion is not measured; its target is the configured value unless a zone sets another.
    moveTowards(diffusion, &ReverbZone::diffusion, _config->initialDiffusion);
}

// Puts exactly one entry into each queue, which keeps the three in step. A hit on a collider
// without a material, or with a pass-through one, is recorded as a miss at full range.
void AudioDynamicReverb::Record(const RaycastHit& hit, const AudioMaterialConfig& materials) {
    PhysicsMaterial* material = hit.collider ? hit.collider->sharedMaterial() : nullptr;
    if (!material || materials.passThroughMaterials.contains(material)) {
        _collideHits.Enqueue(-1);
        _collideLength.Enqueue(_config->detectionRange);
        _collideReflection.Enqueue(0);
        return;
    }
    const float* absorption = materials.reverbLookup.TryGet(material);
    _collideHits.Enqueue(1);
    _collideLength.Enqueue(hit.distance);
    // A listed absorption of 0.3 reflects 0.7. For an unlisted material the present estimate
    // stands in: size 70 and outdoorness 20 give 0.5, and a more open space can give a negative
    // number.
    _collideReflection.Enqueue(absorption ? 1 - *absorption : (roomSize - outdoorness) / 100);
}

float AudioDynamicReverb::Overridden(int (ReverbZone::*value)() const, float measured) const {
    float sum = 0;
    float count = 0;
    for (const Ref<ReverbZone>& zone : _reverbZones) {
        // A value of -1 means that the zone leaves this parameter alone, while 0 is a real
        // override. Zones with 40, 60 and -1 give 50.
        if (zone && (*zone.*value)() > -1) {
            sum += static_cast<float>((*zone.*value)());
            ++count;
        }
    }
    return count > 0 ? sum / count : measured;
}

EchoSettings AudioDynamicReverb::EchoOfZones() const {
    // A running mean, in which the first zone takes the place of no echo.
    EchoSettings mean = kNoEcho;
    float count = 0;
    for (const Ref<ReverbZone>& zone : _reverbZones) {
        // The weights run 1, 1/2, 1/3, so that each zone ends up with an equal share. Counting
        // only zones with echo keeps the others from diluting it.
        if (zone && zone->echoEnabled())
            Blend(mean, zone->echo(), 1 / ++count);
    }
    return mean;
}

// Expects all four values in 0..100. The fourth power keeps decay short over most of the range: a
// reverbTime of 50 gives 19.9 * 0.0625 + 0.1, about 1.34. Reflections need their clamp at both
// ends, since size 0 with outdoorness 0 yields 1100, and size 100 with outdoorness 100 yields
// -10600.
ReverbSettings AudioDynamicReverb::ToReverbSettings() const {
    const float size = roomSize / 100;
    const float open = outdoorness / 100;
    const float diffuse = diffusion / 100;
    return {.dryLevel = -250 * size - 150,
            .room = -400 * open - 200 * size - 150,
            .roomHF = -1000 * diffuse,
            .roomLF = -900 * size - 250,
            .decayTime = Math::Clamp(19.9F * Math::Pow(reverbTime / 100, 4) + 0.1F, 0.1F, 20),
            .decayHFRatio = 0.8F - 0.5F * diffuse,
            .reflections = Math::Clamp(1100 * (1 - open) - 10600 * size, -10000, 500),
            .reflectDelay = 0.15F * size,
            .reverb = -2500 * open,
            .reverbDelay = 0.1F * size,
            .hfReference = 5000 - 2000 * open,
            .lfReference = 250 + 350 * open,
            .diffusion = diffusion,
            .density = 50 + 50 * size};
}

} // namespace Murmel
