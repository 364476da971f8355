#pragma once

#include "audio/Prelude.h"
#include "engine/core/Ref.h"

#include <compare>
#include <vector>

namespace Murmel {

/// The groups of sounds that the player sets a volume for.
enum class AudioSettingsGroupType { SFX, Music, VO, UI, Environment, Foley };

/// One factor of a voice's volume. Factors are told apart by identity, and compared by value.
class IAudioVolume {
public:
    virtual ~IAudioVolume() = default;

    virtual float value() const = 0;

    /// A missing `other` counts as quieter.
    int CompareTo(const IAudioVolume* other) const;
    std::partial_ordering operator<=>(const IAudioVolume& other) const { return value() <=> other.value(); }
};

using VolumeList = std::vector<Shared<IAudioVolume>>;

/// A factor that changes while voices play. Content writes it as a number.
class AudioVolume final : public Object, public IAudioVolume {
    REFLECTED(AudioVolume, Object, IAudioVolume);

public:
    /// Clamped to 0..1.
    explicit AudioVolume(float initVol = 1);

    float initialVolume() const { return _initialVolume; }
    float value() const override { return _realtimeVolume; }
    /// Not clamped.
    void setValue(float value) { _realtimeVolume = value; }
    void Reset() { _realtimeVolume = _initialVolume; }

private:
    void OnAfterDeserialize();

    float _initialVolume;
    float _realtimeVolume;
};

/// A factor that is fixed for one play, such as a random container's draw.
class AudioVolumeStruct final : public Object, public IAudioVolume {
    REFLECTED(AudioVolumeStruct, Object, IAudioVolume);

public:
    explicit AudioVolumeStruct(float vol);

    /// Counts up from 1.
    std::int64_t uniqueID() const { return _uniqueID; }
    float value() const override { return _value; }

private:
    std::int64_t _uniqueID;
    float _value;
};

} // namespace Murmel
