#pragma once

#include "audio/content/AudioAsset.h"

#include <string>
#include <vector>

namespace Murmel {

/// Something that happened to a sound.
struct AudioLog {
    AudioLog(std::string text, float dspTime, int frameCount, AudioAsset* asset, const Object* obj);

    std::string message;
    float dspTime;
    int frameCount;
    Ref<AudioAsset> asset;
    Ref<const Object> obj;
    /// It outlasts the object.
    std::string objName;
};

/// The latest records, for debug readouts.
class AudioLogger {
public:
    bool recording = true;

    explicit AudioLogger(int size = 0) : _size(size) {}

    int size() const { return _size; }
    int count() const { return static_cast<int>(_logs.size()); }
    bool isFull() const { return count() >= _size; }
    int totalAdded() const { return _totalAdded; }

    /// 0 is the oldest.
    const AudioLog& operator[](int i) const { return _logs.at(GetIndex(i)); }
    int GetIndex(int i) const { return _first + i - (_first + i >= count() ? count() : 0); }

    /// When it is full, the oldest goes.
    void Add(AudioLog log);
    void Clear();

private:
    std::vector<AudioLog> _logs;
    int _size;
    int _first = 0;
    int _totalAdded = 0;
};

} // namespace Murmel
