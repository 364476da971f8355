/*
 * Wraps libsndfile: the constructor opens and checks the file, after which reads run on from the
 * current position or from the last seek.
 */
#include "engine/audio/SoundFile.h"

#include "engine/core/Exception.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

SNDFILE* HandleOf(void* file) {
    return static_cast<SNDFILE*>(file);
}

SNDFILE* Open(const std::string& path, SF_INFO& info) {
    // The library keeps the outcome of opening in globals.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // The error text must be fetched under the same lock, or another thread's opening could
    // replace it.
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        throw InvalidArgument(sf_strerror(nullptr));
    return file;
}

} // namespace

SoundFile::SoundFile(const std::string& path) : _file(nullptr, [](void* file) { sf_close(HandleOf(file)); }) {
    SF_INFO info{};
    _file.reset(Open(path, info));
    // `ClipStreamer` divides by the length, so 0 must not get through. A throw here still closes
    // the file, as `_file` already owns it.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw InvalidArgument("it is empty or cut short");
    if (info.channels > 2)
        throw InvalidArgument("it has more than two channels");
    _format = {.channels = info.channels, .sampleRate = info.samplerate, .frames = info.frames};
}

void SoundFile::Read(std::span<float> samples) {
    const sf_count_t count = sf_read_float(HandleOf(_file.get()), samples.data(), std::ssize(samples));
    // A failed read may give a negative count, which then silences the whole span.
    std::ranges::fill(samples.subspan(std::max<sf_count_t>(count, 0)), 0.0F);
}

void SoundFile::Seek(std::int64_t frame) {
    sf_seek(HandleOf(_file.get()), frame, SEEK_SET);
}

} // namespace Engine
