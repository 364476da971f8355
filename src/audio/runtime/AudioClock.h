#pragma once

#include "audio/Prelude.h"
#include "audio/runtime/IAudioBehaviour.h"
#include "engine/audio/Audio.h"
#include "engine/core/OrderedMap.h"

#include <array>

namespace Murmel {

class AudioSourceController;

/// Calls back at times of the DSP clock, and at places in the clips of voices. The audio manager has the one.
class AudioClock {
public:
    static double dspTime() { return Audio::dspTime(); }

    /// In the first pass of that kind that is not before the time; `action` gets the present one. Those of the slow
    /// kind never fire. Throws `InvalidArgument` for a kind that is none.
    static void AddAlarm(AudioUpdateType updateType, double dspTime, Action<double> action);
    /// Once, when the play head has reached `clipTime`, unless the voice stops first; `action` gets the play head.
    /// A time outside the clip is ignored.
    static void AddAlarm(AudioSourceController& asc, float clipTime, Action<double> action);

    void AudioUpdate() { FireAlarms(AudioUpdateType::Update); }
    void AudioFixedUpdate() { FireAlarms(AudioUpdateType::FixedUpdate); }
    void AudioLateUpdate();

private:
    struct AlarmData {
        double time = 0;
        /// Random; it orders alarms of one time.
        std::uint32_t id = 0;
        Action<double> action;

        bool operator==(const AlarmData& other) const { return time == other.time && id == other.id; }
    };
    /// The earliest first.
    using Alarms = std::vector<AlarmData>;

    static void Insert(Alarms& alarms, double time, Action<double> action);
    /// Those that an action adds wait for the next time.
    static void Fire(Alarms& alarms, double now);
    static void DropAlarmsOf(AudioSourceController& asc);
    void FireAlarms(AudioUpdateType type) { Fire(_alarms[static_cast<int>(type)], dspTime()); }

    std::array<Alarms, 4> _alarms;
    OrderedMap<Ref<AudioSourceController>, Alarms> _ascAlarms;
};

} // namespace Murmel
