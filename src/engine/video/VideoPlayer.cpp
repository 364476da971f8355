/*
 * Keeps a clip's play head moving and passes the pictures and sound decoded for it to a texture, a
 * camera or an audio source. `VideoUpdater` calls `Advance` on the enabled players: it moves the
 * head, fetches a picture, looks for an error, and only then sees to the sound and to
 * `onPrepared`. `_time` is the clock that pictures and sound have to follow, and `_feed` exists
 * from `Prepare` until `Stop`. Jumps go through `Seek`, which also tells an open feed.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timing.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoFeed.h"

namespace Engine {
namespace {

constexpr float kHighestSpeed = 10;
/// A step forward of up to this many seconds is not worth the wait of a seek, and too short to hear.
constexpr double kLongestNudge = 0.05;
/// How many seconds the sound may be off before both start afresh.
constexpr double kLongestDrift = 0.25;

} // namespace

/// Moves the enabled video players in every frame.
class VideoUpdater final : public System {
    REFLECTED(VideoUpdater, System);

public:
    Roster<VideoPlayer> players;

    VideoUpdater() { RunIn(Phase::Video, {this, &VideoUpdater::Advance}); }

private:
    void Advance() {
        players.ForEach([](VideoPlayer& player) { player.Advance(Time::unscaledDeltaTime()); });
    }
};

DESCRIBE(VideoUpdater) {}

DESCRIBE_ENUM(VideoRenderMode, RenderTexture, CameraFarPlane, CameraNearPlane);
DESCRIBE_ENUM(VideoAudioOutput, None, Direct, AudioSource);

DESCRIBE(VideoPlayer) {
    using P = VideoPlayer;
    type.Field("clip", &P::_clip).Field("playbackSpeed", &P::_playbackSpeed);
    type.PublicField("playsOnEnable", &P::playsOnEnable).PublicField("loops", &P::loops);
    type.PublicField("renderMode", &P::renderMode).PublicField("targetTexture", &P::targetTexture);
    type.PublicField("targetCamera", &P::targetCamera).PublicField("audioOutput", &P::audioOutput);
    type.PublicField("audioSource", &P::audioSource).PublicField("directVolume", &P::directVolume);
    type.Method("Prepare", &P::Prepare).Method("Play", &P::Play).Method("Pause", &P::Pause).Method("Stop", &P::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(Ref<VideoClip> clip) {
    if (_clip != clip)
        Stop();
    _clip = clip;
}

void VideoPlayer::setPlaybackSpeed(float speed) {
    _playbackSpeed = Math::Min(Math::Max(speed, 0), kHighestSpeed);
}

void VideoPlayer::setTime(double seconds) {
    const double target = Math::Min(Math::Max(seconds, 0), length());
    // From 2.00, a target of 2.04 only moves the head, and `Advance` passes it on with the next
    // `Update`. 2.10, or any step back, needs a seek.
    if (target >= _time && target - _time <= kLongestNudge)
        _time = target;
    else
        Seek(target);
}

int VideoPlayer::frame() const {
    if (frameCount() == 0)
        return 0;
    // A time set from a frame may be rounded to just below that frame's start, and the tolerance
    // keeps it from counting as the one before. At the very end, 10 seconds of 300 frames at 30
    // per second give 300, which is held to 299.
    return Math::Min(Math::FloorToInt((_time + kTimeTolerance) * _clip->format().frameRate), frameCount() - 1);
}

void VideoPlayer::setFrame(int frame) {
    // A negative frame passes through here and is raised to 0 by `setTime`.
    if (frameCount() > 0)
        setTime(Math::Min(frame, frameCount() - 1) / _clip->format().frameRate);
}

void VideoPlayer::Prepare() {
    // An open feed is kept, so a change of `audioOutput` affects the sample rate only after
    // `Stop`.
    if (_feed)
        return;
    const int sampleRate = _clip && audioOutput != VideoAudioOutput::None ? _clip->format().sampleRate : 0;
    // Without a clip the feed finds no file, so that this error comes when the others do.
    _feed = std::make_unique<VideoFeed>(_clip ? Assets::PathOf(_clip->key()) : "", sampleRate, _time);
    _hasFailed = false;
}

void VideoPlayer::Play() {
    // Without a clip both values are 0, and the first test avoids a pointless seek. If no feed is
    // open, `Seek` just sets the head, from which `Prepare` then opens one.
    if (_time > 0 && _time >= length())
        Seek(0);
    Prepare();
    _isPlaying = true;
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    if (_speaker)
        _speaker->Pause();
}

void VideoPlayer::Stop() {
    // The speaker stops before the feed whose sound it plays is closed. `_hasFailed` is left alone
    // here, since `Prepare` is what clears it.
    Silence();
    _feed.reset();
    _picture = nullptr;
    _time = 0;
    _isPrepared = _isPlaying = false;
}

void VideoPlayer::OnEnable() {
    Drawable::OnEnable();
    GetSystem<VideoUpdater>().players.Add(*this);
    if (playsOnEnable)
        Play();
}

void VideoPlayer::OnDisable() {
    GetSystem<VideoUpdater>().players.Remove(*this);
    Stop();
    Drawable::OnDisable();
}

std::optional<SortKey> VideoPlayer::Place(const View& view) {
    if (renderMode == VideoRenderMode::RenderTexture || !_picture || !targetCamera || view.camera != targetCamera.Get())
        return std::nullopt;
    const int rank = renderMode == VideoRenderMode::CameraFarPlane ? Math::MinInt : Math::MaxInt;
    return SortKey{.layer = rank, .order = rank};
}

void VideoPlayer::Draw(Batcher& batcher) {
    // The order of drawing puts it behind the rest or before it. Its depth only has to be in sight, and unhidden.
    constexpr float kDepthFraction = 1e-4F;
    const View& view = batcher.view();
    const float depth = Math::Lerp(view.camera->nearPlane(), view.camera->farPlane(), kDepthFraction);
    const Vector3 center = view.position + view.forward * depth;
    const Vector2 pixels(_picture->size());
    const Vector2 room(view.size);
    // The smaller ratio lets the whole picture fit: 1920x1080 in a view of 1280x960 gives the
    // lesser of 0.667 and 0.889, thus 1280x720 pixels, which are then turned into world units at
    // this depth.
    const Vector2 size = pixels * Math::Min(room.x / pixels.x, room.y / pixels.y) * view.PixelSizeAt(center);

    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {Vector3(kQuadCorners[i] - Vector2::one / 2), kQuadCorners[i]};
    const Matrix4 toWorld = Matrix4::TRS(center, view.camera->transform().rotation(), Vector3(size, 1));
    batcher.AddQuads({.texture = _picture.Get()}, quad, {.toWorld = toWorld});
}

void VideoPlayer::Advance(double seconds) {
    if (!_feed)
        return;
    if (_isPlaying && _feed->isReady())
        MoveHead(seconds);
    // This also runs while paused, so that a head moved by `setTime` can still bring its picture.
    if (std::optional<Image> picture = _feed->Update(_time, pictureSize()))
        Show(std::move(*picture));
    // `Fail` closes the feed, so nothing below may run after it.
    if (_feed->error())
        return Fail(_clip ? Format("{0}: {1}", _clip->key(), *_feed->error()) : "It has no clip");
    if (!_feed->isReady())
        return;

    // Asked afresh, because `MoveHead` may just have paused at the end, and the sound must not
    // resume then.
    if (_isPlaying)
        KeepSoundGoing();
    // The flag is set before the event, which thus fires once per opening. It comes last, as a
    // listener may call `Stop` and so remove the feed.
    if (!std::exchange(_isPrepared, true))
        onPrepared.Fire(*this);
}

void VideoPlayer::MoveHead(double seconds) {
    _time += seconds * Math::Max(_playbackSpeed, 0);
    if (!HasReached(_time, length())) {
        if (hasSoundDrifted())
            Seek(_time);
    } else if (loops) {
        // What lies beyond the end is dropped: a head at 10.01 in a clip of 10 seconds goes on
        // from 0, not from 0.01.
        Seek(0);
    } else {
        // Exactly the length, so that the next `Play` recognises the end and starts over.
        _time = length();
        Pause();
    }
}

void VideoPlayer::Seek(double seconds) {
    _time = seconds;
    if (_feed)
        _feed->Seek(seconds);
}

bool VideoPlayer::hasSoundDrifted() const {
    // A sound that is held up on purpose falls behind the head, and seeking for it would not help.
    if (!_speaker || !_speaker->isPlaying() || (AudioListener::isPaused() && !_speaker->ignoresListenerPause()))
        return false;
    // Without a sound time the difference is 0, which counts as no drift. With the head at 4.0,
    // sound at 3.7 has drifted and sound at 3.8 has not.
    return Math::Abs(_feed->soundTime().value_or(_time) - _time) > kLongestDrift;
}

void VideoPlayer::Show(Image picture) {
    // It was ordered for a target that has been replaced since.
    if (picture.size() != pictureSize())
        return;
    if (renderMode == VideoRenderMode::RenderTexture) {
        if (targetTexture)
            targetTexture->SetPixels(std::move(picture));
    } else if (_picture) {
        _picture->SetPixels(std::move(picture));
    } else {
        _picture = Make<Texture>(std::move(picture));
    }
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    // Set after `Stop` and before the event, so that a listener may call `Play` at once: `Prepare`
    // then finds no feed and clears the flag again.
    _hasFailed = true;
    Log::Error(Format("{0} cannot play. {1}.", *this, reason), this);
    onError.Fire(*this, reason);
}

Vector2Int VideoPlayer::pictureSize() const {
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture)
        return targetTexture->size();
    return _clip ? _clip->format().size : Vector2Int::one;
}

void VideoPlayer::KeepSoundGoing() {
    // Noted before `_speaker` is filled. The stream is started once, and later frames only resume
    // it, which also ends a `Pause`.
    const bool isStarting = !_speaker;
    if (isStarting && _feed->sound())
        _speaker = FindSpeaker();
    if (!_speaker)
        return;

    _speaker->setPitch(_playbackSpeed);
    if (_directSource)
        _directSource->setVolume(directVolume);
    if (isStarting)
        _speaker->PlayStream(_feed->sound());
    else
        _speaker->Resume();
}

AudioSource* VideoPlayer::FindSpeaker() {
    if (audioOutput != VideoAudioOutput::Direct)
        return audioSource ? audioSource.Get() : GetComponent<AudioSource>();
    _directSource = SceneObject::Create("Video sound", &transform()).AddComponent<AudioSource>();
    _directSource->setIgnoresListenerPause(true);
    return _directSource.Get();
}

void VideoPlayer::Silence() {
    // A speaker that belongs to someone else is only stopped, while the object made for the direct
    // output is destroyed too.
    if (AudioSource* speaker = std::exchange(_speaker, nullptr).Get())
        speaker->Stop();
    if (const AudioSource* source = std::exchange(_directSource, nullptr).Get())
        Destroy(source->sceneObject());
}

} // namespace Engine
