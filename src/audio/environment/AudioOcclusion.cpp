/*
 * Estimates with rays how much lies between a source and the listener, and smooths that into
 * `_occLvl`. The base class checks the range and drives the steps: Initialize runs Prepare and, in
 * range, Prime, while UpdateOcclusion runs Measure. AudioOcclusion averages scattered samples kept
 * in a ring and corrects the average with one direct ray, whereas AudioOcclusionBasic relies on
 * the direct ray alone. Updates do nothing until Initialize has been called.
 */
#include "audio/environment/AudioOcclusion.h"

#include "audio/runtime/AudioListenerController.h"
#include "audio/runtime/AudioManager.h"
#include "audio/util/AudioUtil.h"

namespace Murmel {

DESCRIBE(AudioOcclusionBase) {}
DESCRIBE(AudioOcclusion) {}
DESCRIBE(AudioOcclusionBasic) {}

void AudioOcclusionBase::Initialize(const AudioOcclusionConfig& config) {
    if (initialized()) {
        Log::Warning("The occlusion is already initialized!", this);
        return;
    }
    // The config comes first because Prepare and the range check read it, and Prepare sets up the
    // ring that Prime fills.
    _config = config;
    Prepare();
    if (IsListenerInRange())
        Prime();
}

void AudioOcclusionBase::UpdateOcclusion() {
    if (initialized() && IsListenerInRange())
        Measure();
}

const Transform& AudioOcclusionBase::RandomPointsCenter() {
    return *AudioManager::instance()->listenerController().randomPointsCenter;
}

// Reports whether the ray met anything apart from what the materials say. `listed` is the highest
// level among the hits and stays empty when no material is in the table, so callers can tell an
// unknown obstacle from one listed as 0.
AudioOcclusionBase::Obstruction AudioOcclusionBase::Cast(Vector3 from, Vector3 to) const {
    constexpr int kMostHits = 10;
    std::array<RaycastHit, kMostHits> hits;
    const int count = Physics::RaycastAll(Ray(from, to - from), hits, Vector3::Distance(from, to),
                                          {config().layers, config().queryTriggerInteraction});

    Obstruction obstruction{.hasHit = count > 0};
    const AudioMaterialConfig* materials = config().materialConfig.Get();
    for (int i = 0; materials && i < count; ++i) {
        if (const float* level = materials->occlusionLookup.TryGet(hits[i].collider->sharedMaterial()))
            obstruction.listed = Math::Max(*level, obstruction.listed.value_or(0));
    }
    return obstruction;
}

void AudioOcclusionBase::MoveTowards(float level) {
    constexpr float kLerpSpeed = 5;
    _occLvl = AudioUtil::Smooth(_occLvl, level, kLerpSpeed, Time::deltaTime());
}

// Also records the answer in `_outOfRange`. Having no manager counts as out of range.
bool AudioOcclusionBase::IsListenerInRange() {
    const bool isInRange =
        AudioManager::instance() &&
        Vector3::Distance(transform().position(), AudioManager::listenerPosition()) <= config().maxDistance;
    _outOfRange = !isInRange;
    return isInRange;
}

void AudioOcclusion::CalculateOcclusion(bool newRandomPoint) {
    for (int i = 0; i < config().updateRate; ++i) {
        if (newRandomPoint)
            randomPointsForward = AudioUtil::GenerateRandomPointForward(RandomPointsCenter(), -1);
        TakeSample();
    }
    // Divides by one less than the ring's size because `_total` leaves out the slot that is to be
    // overwritten next.
    const float average = Math::Clamp01(static_cast<float>(_total / static_cast<double>(_collideInfo.size() - 1)));
    const Obstruction direct = Cast(transform().position(), RandomPointsCenter().position());
    // A blocked direct ray sets a floor under the average, scaled by the listed level; a free one
    // caps it at kClearPathMaxLvl, however blocked the surroundings are.
    MoveTowards(direct.hasHit ? Math::Max(average, kClearPathMaxLvl * direct.listed.value_or(0))
                              : Math::Min(average, kClearPathMaxLvl));
}

void AudioOcclusion::Prepare() {
    // At least two slots are needed, as the average divides by the size minus one. When starting
    // occluded, the total is likewise `size - 1`, for the slot left out.
    const int size = Math::Max(config().detectionSize, 2);
    _collideInfo.assign(size, config().startOccluded ? 1 : 0);
    _total = config().startOccluded ? size - 1 : 0;
}

// Fills the ring at once with a new point for each sample: 64 slots at a rate of 8 take 8 rounds.
// A rate of 0 is tested first to avoid dividing by it.
void AudioOcclusion::Prime() {
    const auto rounds = config().updateRate > 0 ? std::ssize(_collideInfo) / config().updateRate : 0;
    for (int i = 0; i < rounds; ++i)
        CalculateOcclusion(true);
}

// One random point serves all samples of this update; they still differ, because each ray starts
// at a random offset from the source.
void AudioOcclusion::Measure() {
    const Transform& listener = AudioManager::instance()->listenerController().transform();
    randomPointsForward = AudioUtil::GenerateRandomPointForward(listener, -1);
    CalculateOcclusion(false);
}

void AudioOcclusion::TakeSample() {
    const Vector3 source = transform().position();
    const Vector3 center = RandomPointsCenter().position();
    // The spread grows with distance: at 20 units the random vector is scaled by 4.
    const Vector3 target = center + randomPointsForward * Vector3::Distance(source, center) / 5;
    const Obstruction sampled = Cast(source + Random::InsideUnitSphere() * config().minDistance, target);
    const Obstruction listenerSide = Cast(center, target);
    // With both legs blocked nothing is recorded, so the ring does not advance and the average
    // stays put.
    if (sampled.hasHit && listenerSide.hasHit)
        return;

    const float sample = Math::Clamp01((sampled.hasHit ? sampled : listenerSide).level());
    _collideInfo[_oldest] = sample;
    _oldest = (_oldest + 1) % _collideInfo.size();
    // After the advance, `_oldest` is the next slot to go. Adding the new sample and taking that
    // slot's value off keeps the running total right without summing the ring again.
    _total += double{sample} - _collideInfo[_oldest];
}

void AudioOcclusionBasic::Measure() {
    MoveTowards(Cast(transform().position(), RandomPointsCenter().position()).level());
}

} // namespace Murmel
