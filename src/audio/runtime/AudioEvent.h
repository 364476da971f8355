#pragma once

#include "audio/runtime/IAudioBehaviour.h"
#include "audio/runtime/PlayRequest.h"

namespace Murmel {

class AudioEventRuntime;
class AudioSourceController;

/// Gives a layer container its intensity. Events may outlive their caller, so it captures values and `Ref`s.
using IntensityFunction = std::function<float()>;

/// How an event is to be played. Name only what differs.
struct EventPlayRequest {
    /// The voices fade out when this is destroyed. Without one, the event's default owner.
    Ref<const Object> owner;
    /// Takes the place of the position; the centre of a scatter or minigun container.
    Ref<Transform> followTransform;
    /// Seconds; replaces the fade-in of a plain cue unless it is negative.
    float fadeInOverride = -1;
    IntensityFunction intensityFunc;
};

/// How an event is to be stopped. By default its sounds fade as their cues say, and no tail follows.
struct StopOptions {
    /// Of a layer container: whether heads and tails that are sounding end too, and whether no new tails are played.
    bool stopHead = false;
    bool cancelTail = true;
    bool stopUpdating = true;
    /// Seconds; replaces the cues' fade-out unless it is negative.
    float fadeOutOverride = -1;
    bool immediate = false;
    /// Without it the voices of any other asset play on, and only new shots cease.
    bool stopCurrent = true;
};

/// A handle for playing one asset again and again, and for stopping it. It runs the containers that need time. Make
/// it with `MakeShared`; what it has started plays on when it is let go of.
class AudioEvent final : public Object, public IAudioBehaviour, public IAudioRTPCXProvider {
    REFLECTED(AudioEvent, Object, IAudioBehaviour, IAudioRTPCXProvider);

public:
    /// When a layer of a container with loops has got its voice.
    Event<AudioSourceController&> onLayerPlayed;

    /// Without a playable asset it logs an error and stays uninitialised. The function counts only without a provider.
    explicit AudioEvent(AudioAsset* asset, const Object* defaultOwner = nullptr,
                        IAudioRTPCXProvider* xProvider = nullptr, XFunction getXFunc = {});

    bool initialized() const override { return static_cast<bool>(_asset); }
    AudioAsset* asset() const { return _asset.Get(); }
    /// What its voices ask for the inputs of their curves.
    IAudioRTPCXProvider* xProviderOverride() const { return _xProvider.Get(); }
    /// Those that it has started and that have not stopped, oldest first.
    const std::vector<Ref<AudioSourceController>>& playingControllers() const { return _playingControllers; }
    AudioSourceController* firstVoice() const;

    /// A scatter or minigun plays until it is stopped, also between shots; layers no longer do during their tail.
    bool isPlaying() const;
    bool isPlayingAndNotAllFadingOut() const;
    bool isPlayingAndNotAnyFadingOut() const;
    bool isFadingOut() const;
    /// Whether a scatter or minigun sleeps because the listener is far away.
    bool hibernating() const;

    /// A cue or a random container adds a voice; any other container ends its last play first.
    void Play(Vector3 worldPosition = {}, EventPlayRequest request = {});
    void Stop(const StopOptions& options = {});
    void Pause();
    void Resume();
    void SeekTo(float time);

    /// For its present and future voices: `setScriptable(&ScriptableValues::pitch, 1.5F)`.
    const ScriptableValues& scriptable() const { return _scriptable; }
    void setScriptable(float ScriptableValues::* which, float value);

    /// Further factors for the volume of its voices. `owner` is that of the existing ones.
    const VolumeList& audioVolumes() const { return _audioVolumes; }
    void AddVolume(const Shared<IAudioVolume>& vol, const Object* owner, bool addToExisting);
    void RemoveVolume(const Shared<IAudioVolume>& vol, const Object* owner, bool removeFromExisting);

    std::string xProviderIdentifier() const override { return "Audio Event"; }
    std::optional<float> GetX(XAxisType xType) override { return _getXFunc ? _getXFunc(xType) : std::nullopt; }

    void AudioLateUpdate(float deltaTime) override;
    void AudioSlowUpdate(float deltaTime) override;

private:
    friend class AudioEventRuntime;

    /// Plays one voice of a cue or a random container as the event's own. Null when it is refused.
    AudioSourceController* StartVoice(AudioAsset& source, Vector3 position, PlayRequest request);
    void Forget(AudioSourceController& voice);
    /// The newest first.
    void EndVoices(std::vector<Ref<AudioSourceController>> voices, const StopOptions& options);
    /// Calls `action` for those of `voices` that are still its own when their turn comes.
    void ForEachOwn(const std::vector<Ref<AudioSourceController>>& voices,
                    const std::function<void(AudioSourceController&)>& action) const;
    int CountFadingOut() const;

    Ref<AudioAsset> _asset;
    Ref<const Object> _defaultOwner;
    Ref<IAudioRTPCXProvider> _xProvider;
    XFunction _getXFunc;
    /// Only for layer, scatter and minigun containers.
    Own<AudioEventRuntime> _runtime;
    std::vector<Ref<AudioSourceController>> _playingControllers;
    VolumeList _audioVolumes;
    ScriptableValues _scriptable;
};

} // namespace Murmel
