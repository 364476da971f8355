#pragma once

#include "audio/runtime/AudioEvent.h"

namespace Murmel {

/// What an `AudioEvent` does over time for a layer, scatter or minigun container. The event owns it.
class AudioEventRuntime : public Object {
    REFLECTED(AudioEventRuntime, Object);

public:
    /// Empty for an asset that needs none.
    static Own<AudioEventRuntime> For(AudioEvent& event, AudioAsset& asset);

    virtual bool isPlaying() const = 0;
    virtual bool hibernating() const { return false; }

    virtual void Play(Vector3 worldPosition, const EventPlayRequest& request) = 0;
    /// Ends the voices that `options` call for.
    virtual void Stop(const StopOptions& options) = 0;
    /// The event sees to the voices.
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    virtual void LateUpdate(float deltaTime) = 0;
    virtual void SlowUpdate() {}

protected:
    explicit AudioEventRuntime(AudioEvent& event) : _event(event) {}

    AudioEvent& event() const { return *_event; }
    AudioSourceController* StartVoice(AudioAsset& source, Vector3 position, PlayRequest request) const;
    void EndVoices(const std::vector<Ref<AudioSourceController>>& voices, const StopOptions& options) const;
    /// Whether the event takes part in that pass.
    void SetUpdated(AudioUpdateType type, bool isUpdated) const;

private:
    Ref<AudioEvent> _event;
};

} // namespace Murmel
