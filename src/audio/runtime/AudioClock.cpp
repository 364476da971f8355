/*
 * Keeps sorted lists of callbacks, one for each kind of update and one for each voice, and runs
 * those whose time has come. The static `AddAlarm` functions file into the manager's clock, and do
 * nothing without a manager or an action. Voice lists are compared with the play head in the late
 * update, and emptied when the voice stops.
 */
#include "audio/runtime/AudioClock.h"

#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"
#include "audio/util/AudioUtil.h"

namespace Murmel {

void AudioClock::AddAlarm(AudioUpdateType updateType, double dspTime, Action<double> action) {
    AudioManager* manager = AudioManager::instance();
    if (!manager || !action)
        return;
    if (updateType < AudioUpdateType::Update || updateType > AudioUpdateType::SlowUpdate)
        throw InvalidArgument("Invalid update type (Parameter 'updateType')");
    Insert(manager->audioClock()._alarms[static_cast<int>(updateType)], dspTime, std::move(action));
}

void AudioClock::AddAlarm(AudioSourceController& asc, float clipTime, Action<double> action) {
    AudioManager* manager = AudioManager::instance();
    if (!manager || !action || !asc.clip() || clipTime < 0 || clipTime > asc.clip()->length())
        return;
    Insert(manager->audioClock()._ascAlarms[asc], clipTime, std::move(action));
    asc.onStop.Add(&DropAlarmsOf);
}

void AudioClock::AudioLateUpdate() {
    FireAlarms(AudioUpdateType::LateUpdate);
    // Entries are never erased, so an action cannot pull this one away.
    for (auto& [voice, alarms] : _ascAlarms) {
        if (voice)
            Fire(alarms, voice->playHead());
    }
}

void AudioClock::Insert(Alarms& alarms, double time, Action<double> action) {
    // NaN would break the sort order. It gets past the range check for clip times, since both
    // comparisons with it are false.
    if (std::isnan(time))
        return;
    const AlarmData alarm{time, AudioUtil::RNG().NextUInt32(), std::move(action)};
    const auto orderOf = [](const AlarmData& data) { return std::pair(data.time, data.id); };
    alarms.insert(std::ranges::upper_bound(alarms, orderOf(alarm), {}, orderOf), alarm);
}

void AudioClock::Fire(Alarms& alarms, double now) {
    // Searching by time alone works because the list is sorted by time first. With alarms at 1, 2
    // and 3 and `now` at 2, the first two are due. They are copied since actions may change the
    // list.
    const Alarms due(alarms.begin(), std::ranges::upper_bound(alarms, now, {}, &AlarmData::time));
    for (const AlarmData& alarm : due) {
        // An earlier action may have dropped this alarm, for instance by stopping the voice; then
        // it must not run.
        if (std::erase(alarms, alarm) > 0)
            alarm.action(now);
    }
}

void AudioClock::DropAlarmsOf(AudioSourceController& asc) {
    if (AudioManager* manager = AudioManager::instance())
        manager->audioClock()._ascAlarms[asc].clear();
}

} // namespace Murmel
