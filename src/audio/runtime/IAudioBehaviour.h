#pragma once

namespace Murmel {

enum class AudioUpdateType { Update, FixedUpdate, LateUpdate, SlowUpdate };

/// Something that the audio manager updates in the passes that it registers for. All deltas are real time.
class IAudioBehaviour {
public:
    virtual ~IAudioBehaviour() = default;

    virtual bool initialized() const = 0;
    virtual void AudioUpdate(float /*deltaTime*/) {}
    virtual void AudioFixedUpdate(float /*deltaTime*/) {}
    virtual void AudioLateUpdate(float /*deltaTime*/) {}
    /// About every two seconds.
    virtual void AudioSlowUpdate(float /*deltaTime*/) {}
};

} // namespace Murmel
