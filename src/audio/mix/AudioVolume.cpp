/*
 * Reads, clamps and compares the factors of a voice's volume. Content gives a factor as a bare
 * number or as an object with fields, and both forms end in OnAfterDeserialize, which clamps the
 * initial value and restarts the current one from it.
 */
#include "audio/mix/AudioVolume.h"

#include "engine/assets/Serialization.h"
#include "engine/math/Math.h"

namespace Murmel {
namespace {

std::int64_t lastUniqueID = 0;

} // namespace

DESCRIBE_ENUM(AudioSettingsGroupType, SFX, Music, VO, UI, Environment, Foley);

DESCRIBE(AudioVolume) {
    type.Field("_initialVolume", &AudioVolume::_initialVolume);
    type.Attribute(ShortForm(+[](AudioVolume& volume, const Json& json, FieldReader& reader) {
        if (json.isObject())
            reader.ReadFields(json, Instance::Of(volume));
        else
            reader.Read(json, volume._initialVolume);
        volume.OnAfterDeserialize();
    }));
}

DESCRIBE(AudioVolumeStruct) {}

// Values that cannot be ordered, such as NaN, count as equal and give 0.
int IAudioVolume::CompareTo(const IAudioVolume* other) const {
    return !other || *this > *other ? 1 : *this < *other ? -1 : 0;
}

// The current volume copies the clamped member, which works because _initialVolume is declared
// first.
AudioVolume::AudioVolume(float initVol) : _initialVolume(Math::Clamp01(initVol)), _realtimeVolume(_initialVolume) {}

void AudioVolume::OnAfterDeserialize() {
    // Reading writes the field directly and bypasses the constructor's clamp: 1.5 becomes 1 here.
    _initialVolume = Math::Clamp01(_initialVolume);
    Reset();
}

AudioVolumeStruct::AudioVolumeStruct(float vol) : _uniqueID(++lastUniqueID), _value(vol) {}

} // namespace Murmel
