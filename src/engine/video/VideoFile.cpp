/*
 * Decodes WebM files with the FFmpeg libraries into RGBA pictures and interleaved float samples. A
 * `VideoFile` opens the file once for pictures and once for sound, so that either can be read
 * ahead without storing the other's packets. `Track` does the work common to both: it reads
 * packets, feeds the codec and yields frames. `PictureTrack` picks and converts the frame for a
 * time, and `SoundTrack` gathers samples. A seek lands at or before the wanted time, and the reads
 * after it skip forward. Errors of the library that pass through `Check` become `InvalidArgument`.
 */
#include "engine/video/VideoFile.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

struct Free {
    void operator()(AVFormatContext* container) const { avformat_close_input(&container); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* converter) const { swr_free(&converter); }
};

template <class T>
using Held = std::unique_ptr<T, Free>;

/// Passes on what the library answered, unless that is an error.
int Check(int result) {
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw InvalidArgument(reason.data());
}

Held<AVFormatContext> OpenContainer(const std::string& path) {
    // The log level belongs to the whole process, so it is set only once.
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);

    AVFormatContext* opened = nullptr;
    // The prefix keeps a path with a colon from being taken for another protocol. When opening
    // fails, the library leaves nothing to free, so `Check` may throw before the pointer is held.
    Check(avformat_open_input(&opened, ("file:" + path).c_str(), av_find_input_format("webm"), nullptr));
    return Held<AVFormatContext>(opened);
}

const AVStream* FindStream(const AVFormatContext& container, AVMediaType type) {
    const std::span streams(container.streams, container.nb_streams);
    const auto found = std::ranges::find(streams, type, [](AVStream* stream) { return stream->codecpar->codec_type; });
    return found == streams.end() ? nullptr : *found;
}

// Judges by the container's head alone, without decoding. Its checks guarantee a positive size,
// length and frame rate; `PictureTrack::Read` divides by the last.
VideoFormat FormatOf(const AVFormatContext& container) {
    const AVStream* pictures = FindStream(container, AVMEDIA_TYPE_VIDEO);
    const AVStream* sound = FindStream(container, AVMEDIA_TYPE_AUDIO);
    if (!pictures || pictures->codecpar->width <= 0 || pictures->codecpar->height <= 0)
        throw InvalidArgument("It has no pictures");
    if (container.duration <= 0 || pictures->avg_frame_rate.num <= 0 || pictures->avg_frame_rate.den <= 0)
        throw InvalidArgument("It gives no length or no frame rate");
    return {.size = {pictures->codecpar->width, pictures->codecpar->height},
            .length = static_cast<double>(container.duration) / AV_TIME_BASE,
            .frameRate = av_q2d(pictures->avg_frame_rate),
            .sampleRate = sound ? sound->codecpar->sample_rate : 0};
}

/// The decoded frames of one stream, with a place in the file of its own.
class Track {
public:
    // The members are initialised in the order of their declaration, and the format and the stream
    // are read from the container, so it must stay first.
    Track(const std::string& path, AVMediaType type)
        : _container(OpenContainer(path)), _format(FormatOf(*_container)), _stream(FindStream(*_container, type)) {
        const AVCodec* decoder = _stream ? avcodec_find_decoder(_stream->codecpar->codec_id) : nullptr;
        if (!decoder)
            throw InvalidArgument("There is no decoder for it");
        _codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
        _codec->pkt_timebase = _stream->time_base;
        Check(avcodec_open2(_codec.get(), decoder, nullptr));
    }

    const VideoFormat& format() const { return _format; }
    const AVFrame& frame() const { return *_frame; }
    double frameTime() const { return SecondsOf(_frame->best_effort_timestamp, *_stream); }

    /// Goes to the last key picture at or before that time.
    void Seek(double seconds) {
        // `SoundTrack` may ask for a time before the start, which becomes 0.
        const auto moment = Math::ToInteger<std::int64_t>(Math::Max(seconds, 0) * AV_TIME_BASE);
        // With -1 for the stream, times are in units of `AV_TIME_BASE`. The moment is also the
        // upper limit, so the seek cannot land after it.
        Check(avformat_seek_file(_container.get(), -1, INT64_MIN, moment, moment, 0));
        // Drops the frames of the old place that the codec still holds, and lets it decode again
        // after it has been drained.
        avcodec_flush_buffers(_codec.get());
        // Otherwise the reach from before the seek could hide that the file ends too early.
        _reached = 0;
    }

    /// False at the end, where `frame` stays the last one.
    bool Next() {
        int result = 0;
        // The codec answers `EAGAIN` when it needs another packet. One packet need not yield a
        // frame, hence the loop.
        while ((result = avcodec_receive_frame(_codec.get(), _incoming.get())) == AVERROR(EAGAIN))
            Feed();
        if (result == AVERROR_EOF)
            return false;
        Check(result);
        // Receiving clears the frame it is given, even when none comes. Decoding into a second one
        // and swapping keeps the last good frame.
        _frame.swap(_incoming);
        return true;
    }

private:
    static double SecondsOf(std::int64_t stamp, const AVStream& stream) {
        return static_cast<double>(stamp) * av_q2d(stream.time_base);
    }

    void Feed() {
        av_packet_unref(_packet.get());
        const int result = av_read_frame(_container.get(), _packet.get());
        if (result == AVERROR_EOF)
            return Drain();
        Check(result);
        const AVStream& stream = *_container->streams[_packet->stream_index];
        // Packets of the other streams count too, since this one may rightly end before the file
        // does.
        _reached = Math::Max(_reached, SecondsOf(_packet->pts, stream) + SecondsOf(_packet->duration, stream));
        if (&stream == _stream)
            Check(avcodec_send_packet(_codec.get(), _packet.get()));
    }

    void Drain() {
        // To the library, a file that was cut off simply ends.
        constexpr double kLongestShortfall = 0.5;
        // In a file of 10 seconds, packets that reach 9.4 fail, as 9.9 < 10, while 9.6 passes.
        if (_reached + kLongestShortfall < _format.length)
            throw InvalidArgument("It ends too early");
        // A null packet makes the codec give out the frames it still holds and then report the
        // end, on which `Next` answers false.
        Check(avcodec_send_packet(_codec.get(), nullptr));
    }

    Held<AVFormatContext> _container;
    VideoFormat _format;
    const AVStream* _stream;
    Held<AVCodecContext> _codec;
    Held<AVPacket> _packet{av_packet_alloc()};
    Held<AVFrame> _frame{av_frame_alloc()};
    Held<AVFrame> _incoming{av_frame_alloc()};
    /// The latest second that a packet of any stream has covered.
    double _reached = 0;
};

} // namespace

class VideoFile::PictureTrack {
public:
    explicit PictureTrack(const std::string& path) : _track(path, AVMEDIA_TYPE_VIDEO) {}

    const VideoFormat& format() const { return _track.format(); }
    void Seek(double seconds) { _track.Seek(seconds); }

    std::optional<VideoPicture> Read(double time, Vector2Int size) {
        // The file's times are rounded to milliseconds.
        constexpr double kRounding = 0.001;
        if (!_track.Next())
            return std::nullopt;
        // A picture is over once the next one is due. At 25 pictures a second and a time of 2, the
        // limit is 2 - 0.04 + 0.001 = 1.961: the picture of 1.96 is skipped and that of 2 is kept.
        const double latestOver = time - 1 / format().frameRate + kRounding;
        // If the file ends during the skipping, the last picture is still returned, and the next
        // call answers nothing.
        while (_track.frameTime() <= latestOver && _track.Next()) {
        }
        return VideoPicture{_track.frameTime(), Convert(_track.frame(), size)};
    }

private:
    Image Convert(const AVFrame& frame, Vector2Int size) {
        PrepareScaler(frame, size);
        // Allocates the buffer of `_scaled` when that is empty.
        Check(sws_scale_frame(_scaler.get(), _scaled.get(), &frame));
        // The scaler wants padded rows and begins at the top, so it cannot write into the image itself.
        Image image(size);
        for (std::ptrdiff_t y = 0; y < size.y; ++y) {
            // Turns the picture over: of 1080 rows, the first goes to row 1079. Only the image's
            // own width is copied, without the padding.
            const std::span row = image.Row(static_cast<int>(size.y - 1 - y));
            std::memcpy(row.data(), _scaled->data[0] + y * _scaled->linesize[0], row.size_bytes());
        }
        return image;
    }

    void PrepareScaler(const AVFrame& frame, Vector2Int size) {
        constexpr int kUnchanged = 1 << 16;
        // The library either returns the context it is given or frees it and makes another, so
        // ownership must be released to it.
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!_scaler)
            throw InvalidArgument("Its pictures cannot be converted");
        // The frame says which matrix and range its colours use; the output has the full range.
        // Brightness, contrast and saturation are left as they are, 1 << 16 being 1.0 in fixed
        // point.
        const int* colors = sws_getCoefficients(frame.colorspace);
        const bool isFullRange = frame.color_range == AVCOL_RANGE_JPEG;
        sws_setColorspaceDetails(_scaler.get(), colors, isFullRange, colors, true, 0, kUnchanged, kUnchanged);
        // A buffer of another size is let go, so that the scaler allocates one that fits.
        if (Vector2Int(_scaled->width, _scaled->height) != size)
            av_frame_unref(_scaled.get());
    }

    Track _track;
    Held<SwsContext> _scaler;
    Held<AVFrame> _scaled{av_frame_alloc()};
};

class VideoFile::SoundTrack {
public:
    explicit SoundTrack(const std::string& path) : _track(path, AVMEDIA_TYPE_AUDIO) {}

    void Seek(double seconds) {
        // A decoder needs some packets before its sound is right.
        constexpr double kRunUp = 0.2;
        // The sound of the run-up is decoded but not returned: `Align` cuts it away.
        _track.Seek(seconds - kRunUp);
        _start = seconds;
    }

    // Frames are appended whole, so the result may be longer than asked. It is shorter only at the
    // end of the sound, and empty once nothing is left.
    std::vector<float> Read(int frames) {
        std::vector<float> samples;
        while (std::ssize(samples) < std::ptrdiff_t{frames} * kChannels && _track.Next()) {
            Append(_track.frame(), samples);
            // Until the start is reached, `Align` empties `samples` each time, so they hold just
            // the frame that was read last.
            if (_start)
                Align(samples);
        }
        return samples;
    }

private:
    void Append(const AVFrame& frame, std::vector<float>& samples) {
        // The layout of the samples may change within a stream, and a converter fits only one.
        if (!_converter || frame.format != _sampleFormat || frame.ch_layout.nb_channels != _channelCount)
            PrepareConverter(frame);
        const std::size_t end = samples.size();
        // The converter keeps the sample rate, so as many frames come out as go in.
        samples.resize(end + std::size_t{kChannels} * frame.nb_samples);
        auto* into = reinterpret_cast<std::uint8_t*>(samples.data() + end);
        const auto** from = const_cast<const std::uint8_t**>(frame.extended_data);
        Check(swr_convert(_converter.get(), &into, frame.nb_samples, from, frame.nb_samples));
    }

    void PrepareConverter(const AVFrame& frame) {
        _sampleFormat = static_cast<AVSampleFormat>(frame.format);
        _channelCount = frame.ch_layout.nb_channels;
        AVChannelLayout from{};
        AVChannelLayout to{};
        av_channel_layout_default(&from, _channelCount);
        av_channel_layout_default(&to, kChannels);
        SwrContext* made = nullptr;
        const int rate = frame.sample_rate;
        Check(swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_FLT, rate, &from, _sampleFormat, rate, 0, nullptr));
        // Held before it is initialised, so that it is freed if that fails.
        _converter.reset(made);
        Check(swr_init(made));
    }

    /// Cuts or pads the samples of the frame that has just been read, so that they begin at `_start`.
    void Align(std::vector<float>& samples) {
        constexpr double kLongestPadding = 1;
        // For a start at 5 and 48000 samples a second, a frame at 4.99 is 0.01 early and loses 480
        // per channel; one at 5.02 gets 960 of silence in front. The silence is limited to a
        // second.
        const double early = Math::Max(*_start - _track.frameTime(), -kLongestPadding);
        const auto surplus = std::ptrdiff_t{Math::RoundToInt(early * _track.format().sampleRate)} * kChannels;
        if (surplus < 0)
            samples.insert(samples.begin(), -surplus, 0.0F);
        else
            samples.erase(samples.begin(), samples.begin() + std::min(surplus, std::ssize(samples)));
        // A frame that lies wholly before the start leaves nothing, and the start then applies to
        // the next one.
        if (!samples.empty())
            _start.reset();
    }

    Track _track;
    Held<SwrContext> _converter;
    AVSampleFormat _sampleFormat = AV_SAMPLE_FMT_NONE;
    int _channelCount = 0;
    /// The second that was sought, until the sound has reached it.
    std::optional<double> _start = 0;
};

VideoFormat VideoFile::Measure(const std::string& path) {
    // The container is closed once the format has been copied out of it.
    return FormatOf(*OpenContainer(path));
}

VideoFile::VideoFile(const std::string& path, bool wantsSound) : _pictures(std::make_unique<PictureTrack>(path)) {
    // The file is opened a second time only if sound is wanted and there is some.
    if (wantsSound && _pictures->format().sampleRate > 0)
        _sound = std::make_unique<SoundTrack>(path);
}

// Defined here because destroying the tracks needs their complete types, which the header does not
// have.
VideoFile::~VideoFile() = default;

void VideoFile::Seek(double seconds) {
    _pictures->Seek(seconds);
    if (_sound)
        _sound->Seek(seconds);
}

std::optional<VideoPicture> VideoFile::ReadPicture(double time, Vector2Int size) {
    return _pictures->Read(time, size);
}

std::vector<float> VideoFile::ReadSound(int frames) {
    return _sound ? _sound->Read(frames) : std::vector<float>();
}

} // namespace Engine
