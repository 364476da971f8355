#pragma once

#include "audio/environment/AudioOcclusionConfig.h"

namespace Murmel {

class BiquadFilters;

/// On a voice's object: estimates how much stands between it and the listener.
class AudioOcclusionBase : public Component {
    REFLECTED(AudioOcclusionBase, Component);

public:
    /// The shelf whose gain the voice sets from the level, if it has one.
    Ref<BiquadFilters> filter;

    /// Only the first call counts.
    void Initialize(const AudioOcclusionConfig& config);
    bool initialized() const { return _config.IsSet(); }

    /// From 0, clear, to 1; smoothed.
    float occLvl() const { return _occLvl; }
    void setOccLvl(float level) { _occLvl = level; }
    /// Whether the listener is too far for the level to change.
    bool outOfRange() const { return _outOfRange; }

    void UpdateOcclusion();

protected:
    /// What a ray has met.
    struct Obstruction {
        bool hasHit = false;
        /// The most that a known material among the hits blocks.
        std::optional<float> listed;

        /// An unknown material blocks everything.
        float level() const { return listed.value_or(hasHit ? 1 : 0); }
    };

    explicit AudioOcclusionBase(float occLvl) : _occLvl(occLvl) {}

    const AudioOcclusionConfig& config() const { return *_config; }
    /// Where the rays end.
    static const Transform& RandomPointsCenter();
    Obstruction Cast(Vector3 from, Vector3 to) const;
    void MoveTowards(float level);

private:
    virtual void Prepare() {}
    /// These two run only in range: once at the start, and in every update.
    virtual void Prime() { Measure(); }
    virtual void Measure() = 0;

    bool IsListenerInRange();

    Ref<const AudioOcclusionConfig> _config;
    float _occLvl;
    bool _outOfRange = false;
};

/// Averages rays that scatter around the direct line, so that sound seems to bend round corners.
class AudioOcclusion final : public AudioOcclusionBase {
    REFLECTED(AudioOcclusion, AudioOcclusionBase);

public:
    /// Where before the listener the rays aim.
    Vector3 randomPointsForward;

    AudioOcclusion() : AudioOcclusionBase(1) {}

    void CalculateOcclusion(bool newRandomPoint);

private:
    /// The most with a clear direct line, and the least with one that is fully blocked.
    static constexpr float kClearPathMaxLvl = 0.4F;

    void Prepare() override;
    void Prime() override;
    void Measure() override;
    void TakeSample();

    /// A ring, whose oldest sample no longer counts.
    std::vector<float> _collideInfo;
    std::size_t _oldest = 0;
    double _total = 0;
};

/// Casts only the direct ray.
class AudioOcclusionBasic final : public AudioOcclusionBase {
    REFLECTED(AudioOcclusionBasic, AudioOcclusionBase);

public:
    AudioOcclusionBasic() : AudioOcclusionBase(0) {}

private:
    void Measure() override;
};

} // namespace Murmel
