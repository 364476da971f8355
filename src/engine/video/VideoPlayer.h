#pragma once

#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

#include <memory>

namespace Engine {

class AudioSource;
class Camera;
class VideoFeed;

/// Where a video's picture goes: into a texture, or behind or in front of all that a camera draws.
enum class VideoRenderMode { RenderTexture, CameraFarPlane, CameraNearPlane };
/// Where its sound goes: nowhere, straight to the output past every mixer group, or through an `AudioSource`.
enum class VideoAudioOutput { None, Direct, AudioSource };

/// Plays a video clip in unscaled time, decoding it on the workers. It makes progress only while it is enabled, and
/// disabling it stops it.
class VideoPlayer final : public Drawable {
    REFLECTED(VideoPlayer, Drawable);

public:
    /// The first picture is there, and playing can begin without delay.
    Event<VideoPlayer&> onPrepared;
    /// There is no clip, or its file is missing or damaged. The player has stopped, and the reason is logged too.
    Event<VideoPlayer&, const std::string&> onError;

    bool playsOnEnable = false;
    bool loops = false;

    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    /// The picture is stretched to fill it.
    Ref<RenderTexture> targetTexture;
    /// It shows the picture as large as it fits.
    Ref<Camera> targetCamera;

    /// These two are set before it is prepared. Without `audioSource`, that of its own object is used.
    VideoAudioOutput audioOutput = VideoAudioOutput::Direct;
    Ref<AudioSource> audioSource;
    /// Of the `Direct` output, 0..1.
    float directVolume = 1;

    VideoPlayer();
    ~VideoPlayer() override;

    VideoClip* clip() const { return _clip.Get(); }
    /// Another clip stops it.
    void setClip(Ref<VideoClip> clip);
    /// 1 is normal. The pitch of the sound follows it.
    float playbackSpeed() const { return _playbackSpeed; }
    void setPlaybackSpeed(float speed);

    /// Of its clip; 0 without one.
    double length() const { return _clip ? _clip->length() : 0; }
    int frameCount() const { return _clip ? _clip->frameCount() : 0; }
    /// The play head, in seconds and in frames. Both are clamped to the clip, and may be set before it is prepared.
    double time() const { return _time; }
    void setTime(double seconds);
    int frame() const;
    void setFrame(int frame);

    bool isPrepared() const { return _isPrepared; }
    /// From `Play` on, also while it prepares, until it is paused, stopped, at its end or has failed.
    bool isPlaying() const { return _isPlaying; }
    /// From an error until the next `Prepare` or `Play`. Whoever waits for `isPrepared` watches this too.
    bool hasFailed() const { return _hasFailed; }

    /// Opens the clip, unless that has been done. The answer comes later, never within this call.
    void Prepare();
    /// Prepares if need be. At the end of the clip it starts again.
    void Play();
    void Pause();
    /// Closes the clip and goes back to its start. A target texture keeps the last picture.
    void Stop();

private:
    friend class VideoUpdater;

    void OnEnable() override;
    void OnDisable() override;
    std::optional<SortKey> Place(const View& view) override;
    void Draw(Batcher& batcher) override;

    /// The frame's work.
    void Advance(double seconds);
    void MoveHead(double seconds);
    void Seek(double seconds);
    bool hasSoundDrifted() const;
    void Show(Image picture);
    void Fail(const std::string& reason);
    Vector2Int pictureSize() const;

    void KeepSoundGoing();
    AudioSource* FindSpeaker();
    void Silence();

    Ref<VideoClip> _clip;
    float _playbackSpeed = 1;

    /// Null while it is stopped.
    std::unique_ptr<VideoFeed> _feed;
    double _time = 0;
    bool _isPrepared = false;
    bool _isPlaying = false;
    bool _hasFailed = false;
    /// What a camera shows.
    Own<Texture> _picture;
    /// The source that is playing its sound, and the one that it made for the direct output.
    Ref<AudioSource> _speaker;
    Ref<AudioSource> _directSource;
};

} // namespace Engine
