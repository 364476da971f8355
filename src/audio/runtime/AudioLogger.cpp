/*
 * Keeps the latest records in a ring: once the vector is full, new ones overwrite from `_first`.
 */
#include "audio/runtime/AudioLogger.h"

#include "audio/util/AudioUtil.h"

namespace Murmel {

AudioLog::AudioLog(std::string text, float dspTime, int frameCount, AudioAsset* asset, const Object* obj)
    : message(std::move(text)),
      dspTime(dspTime),
      frameCount(frameCount),
      asset(asset),
      obj(obj),
      objName(obj ? AudioUtil::NameOf(obj) : "") {}

void AudioLogger::Add(AudioLog log) {
    if (!recording)
        return;
    ++_totalAdded;
    if (!isFull()) {
        _logs.push_back(std::move(log));
    } else if (_size > 0) {
        // With size 3, a fourth record takes slot 0 and `_first` becomes 1, now the oldest. Size 0
        // stores nothing.
        _logs[_first] = std::move(log);
        _first = (_first + 1) % _size;
    }
}

void AudioLogger::Clear() {
    _logs.clear();
    _first = 0;
    _totalAdded = 0;
}

} // namespace Murmel
