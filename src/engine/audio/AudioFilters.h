#pragma once

#include "engine/audio/Effects.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

/// While it is enabled it changes the sound of the sources on its object, before their volume and panning. Several
/// work in the order of the components.
class AudioFilter : public Component {
    REFLECTED(AudioFilter, Component);

public:
    /// One buffer of interleaved samples. It runs on the audio thread: it must not allocate or touch the scene, and
    /// what it reads is changed under an `AudioLock`.
    virtual void Process(std::span<float> samples, int channels) = 0;

protected:
    /// Before it joins the sound.
    virtual void Prepare() {}

private:
    void OnEnable();
    void OnDisable() { RefreshSources(); }
    void RefreshSources();
};

/// One of the engine's effects as a filter. It starts without a past whenever it is enabled.
template <class Effect>
class EffectFilter : public AudioFilter {
    REFLECTED_TEMPLATE(EffectFilter, AudioFilter) { type.Field("settings", &EffectFilter::_settings); }

public:
    using Settings = Effect::Settings;

    const Settings& settings() const { return _settings; }
    void setSettings(const Settings& settings) {
        if (std::exchange(_settings, settings) == settings || !_effect)
            return;
        const AudioLock lock;
        _effect->Configure(settings);
    }

    void Process(std::span<float> samples, int /*channels*/) final {
        if (_effect)
            _effect->Process(samples);
    }

private:
    void Prepare() final {
        auto effect = std::make_unique<Effect>();
        effect->Configure(_settings);
        const AudioLock lock;
        _effect.swap(effect);
    }

    Settings _settings;
    std::unique_ptr<Effect> _effect;
};

class LowPassFilter final : public EffectFilter<LowPassEffect> {
    REFLECTED(LowPassFilter, EffectFilter<LowPassEffect>);
};

class HighPassFilter final : public EffectFilter<HighPassEffect> {
    REFLECTED(HighPassFilter, EffectFilter<HighPassEffect>);
};

class EchoFilter final : public EffectFilter<EchoEffect> {
    REFLECTED(EchoFilter, EffectFilter<EchoEffect>);
};

class ChorusFilter final : public EffectFilter<ChorusEffect> {
    REFLECTED(ChorusFilter, EffectFilter<ChorusEffect>);
};

class ReverbFilter final : public EffectFilter<ReverbEffect> {
    REFLECTED(ReverbFilter, EffectFilter<ReverbEffect>);
};

class DistortionFilter final : public EffectFilter<DistortionEffect> {
    REFLECTED(DistortionFilter, EffectFilter<DistortionEffect>);
};

} // namespace Engine
