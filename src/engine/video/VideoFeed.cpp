/*
 * Decodes a video ahead of its play head on worker threads, while the main thread polls. `Update`
 * collects a finished job, hands out a picture that is due and, when no job is running, orders
 * what has run short. With one job at a time, the `Reader` needs no lock. `Seek` merely notes the
 * place: the next order carries it to the file.
 */
#include "engine/video/VideoFeed.h"

#include "engine/scene/Timing.h"

namespace Engine {
namespace {

/// The sound is ordered in such portions, whenever less than two are waiting.
constexpr int kSoundPortion = AudioStream::kCapacityFrames / 4;

} // namespace

struct VideoFeed::Reader {
    std::string path;
    bool wantsSound = false;
    std::optional<VideoFile> file;

    Delivery Deliver(const Order& order) {
        Delivery delivery{.order = order};
        try {
            // Opened by the first job, so that constructing the feed does not wait for the file.
            if (!file)
                file.emplace(path, wantsSound);
            if (order.seek)
                file->Seek(*order.seek);
            if (order.pictureTime)
                delivery.picture = file->ReadPicture(*order.pictureTime, order.pictureSize);
            delivery.samples = file->ReadSound(order.soundFrames);
        } catch (const std::exception& error) {
            delivery.error = error.what();
        }
        return delivery;
    }
};

VideoFeed::VideoFeed(std::string path, int sampleRate, double startTime)
    : _reader(std::make_shared<Reader>(std::move(path), sampleRate > 0)) {
    if (sampleRate > 0)
        _sound = std::make_shared<AudioStream>(VideoFile::kChannels, sampleRate);
    Seek(startTime);
}

std::optional<double> VideoFeed::soundTime() const {
    const double queued = _sound ? _sound->queuedFrames() : 0;
    // If the stream is written up to second 12 and holds 24000 frames at 48000 a second, 11.5 is
    // being heard.
    return queued > 0 ? std::optional(_soundEnd - queued / _sound->sampleRate()) : std::nullopt;
}

void VideoFeed::Seek(double seconds) {
    _seek = _soundEnd = seconds;
    _isReady = false;
    _nextPicture.reset();
    _hasMorePictures = _hasMoreSound = true;
    if (_sound)
        _sound->Clear();
}

std::optional<Image> VideoFeed::Update(double time, Vector2Int pictureSize) {
    const bool wasReady = _isReady;
    if (_job && _job->isDone()) {
        // With a seek pending, the delivery belongs to the old place and is thrown away.
        if (!_seek)
            Receive(std::move(*_job->Get()));
        _job.reset();
    }

    std::optional<Image> due;
    // The first picture after a start or seek is shown at once, even if its time has not come.
    if (_nextPicture && (!wasReady || HasReached(time, _nextPicture->time)))
        due = std::exchange(_nextPicture, std::nullopt).value().image;
    if (!_job && !_error)
        OrderMore(time, pictureSize);
    return due;
}

void VideoFeed::Receive(Delivery delivery) {
    _error = std::move(delivery.error);
    _isReady = !_error;
    if (delivery.order.pictureTime) {
        _nextPicture = std::move(delivery.picture);
        _hasMorePictures = _nextPicture.has_value();
    }
    if (delivery.order.soundFrames > 0) {
        _soundEnd += static_cast<double>(_sound->Write(delivery.samples)) / _sound->sampleRate();
        _hasMoreSound = !delivery.samples.empty();
    }
}

void VideoFeed::OrderMore(double time, Vector2Int pictureSize) {
    // The seek cannot get lost here: `Seek` empties `_nextPicture` and sets `_hasMorePictures`, so
    // this order asks for a picture and a job runs.
    Order order{.seek = std::exchange(_seek, std::nullopt), .pictureSize = pictureSize};
    if (_hasMorePictures && !_nextPicture)
        order.pictureTime = time;
    if (_sound && _hasMoreSound && _sound->queuedFrames() < 2 * kSoundPortion)
        order.soundFrames = kSoundPortion;
    if (order.pictureTime || order.soundFrames > 0)
        _job = Tasks::Run([reader = _reader, order] { return std::make_unique<Delivery>(reader->Deliver(order)); });
}

} // namespace Engine
