#pragma once

#include "audio/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

#include <span>

namespace Murmel {

/// The first seven are the shapes of a `BiquadFilters`, in their order.
enum class AudioFilterType {
    AllpassFilter,
    LowPassFilter,
    HighPassFilter,
    NotchFilter,
    LowShelfFilter,
    HighShelfFilter,
    PeakingEQFilter,
    TapeDelay,
    BitCrusher,
    LoudnessMeter,
    Send,
    Receive,
    BasicDelay,
    Downsampler,
};

/// A link in a voice's chain of filters.
class IAudioFilter {
public:
    virtual ~IAudioFilter() = default;

    /// On the main thread, once for each update of the voice.
    virtual void UpdateVariables(float deltaTime) = 0;
    /// On the audio thread, which holds the `AudioLock`: one buffer of interleaved samples, in place.
    virtual void ProcessSamples(std::span<float> data, int channels) = 0;
    /// A bypassed filter leaves the buffer as it is.
    virtual bool bypass() const = 0;
    virtual void setBypass(bool bypass) = 0;
};

/// A filter that is a component on its voice's object. The main thread may use all of it while the sound plays.
class AudioFilterBase : public Component, public IAudioFilter {
    REFLECTED(AudioFilterBase, Component, IAudioFilter);

public:
    /// Channels beyond these pass untouched.
    static constexpr int kMostChannels = 8;

    /// Null for a type that is none.
    static AudioFilterBase* AddTo(SceneObject& object, AudioFilterType type);

    void UpdateVariables(float /*deltaTime*/) override {}
    void ProcessSamples(std::span<float> data, int channels) final;
    bool bypass() const final { return _bypass; }
    void setBypass(bool bypass) final { Write(_bypass, bypass); }

protected:
    /// Changes something that the audio thread only reads.
    template <class T>
    static void Write(T& field, std::type_identity_t<T> value) {
        if (field == value)
            return;
        const AudioLock lock;
        field = value;
    }

private:
    virtual void Process(std::span<float> data, int channels) = 0;
    virtual void OnBypassed() {}

    bool _bypass = false;
};

/// A link that the audio thread may follow: the object can be destroyed meanwhile, but its memory stays.
template <class T>
class Pinned {
public:
    explicit Pinned(T& object) : _ref(object), _pin(*ObjectOf(&object)) {}

    /// Null once it is destroyed.
    T* Get() const { return _ref.Get(); }

private:
    Ref<T> _ref;
    Pin _pin;
};

} // namespace Murmel
