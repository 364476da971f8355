#pragma once

#include "audio/runtime/AudioSourceRefs.h"

namespace Murmel {

enum class EngineFilterType { LowPassFilter, HighPassFilter, EchoFilter, ChorusFilter, ReverbFilter, DistortionFilter };

/// Keeps a voice's settings for one of the engine's filters, and drives that filter on whichever source the voice has.
class EngineFilterBase : public Component {
    REFLECTED(EngineFilterBase, Component);

public:
    /// Null for a type that is none.
    static EngineFilterBase* GetOrAdd(SceneObject& object, EngineFilterType type);

    /// Null while the voice has no source. A filter of another kind is ignored.
    virtual AudioFilter* filter() const = 0;
    virtual void setFilter(AudioFilter* filter) = 0;
    virtual void SetFilter(const AudioSourceRefs& audioSourceRefs) = 0;
    /// Copies the settings to the filter.
    virtual void UpdateValues() = 0;

private:
    void OnEnable() { SwitchFilter(true); }
    void OnDisable() { SwitchFilter(false); }
    void SwitchFilter(bool isOn) const;
};

template <class Filter, Ref<Filter> AudioSourceRefs::* Slot>
class EngineFilter : public EngineFilterBase {
    REFLECTED_TEMPLATE(EngineFilter, EngineFilterBase) {}

public:
    Filter::Settings settings;

    AudioFilter* filter() const final { return _filter.Get(); }
    void setFilter(AudioFilter* filter) final {
        if (auto* ownKind = dynamic_cast<Filter*>(filter); ownKind || !filter)
            _filter = ownKind;
    }
    void SetFilter(const AudioSourceRefs& audioSourceRefs) final { _filter = audioSourceRefs.*Slot; }
    void UpdateValues() final {
        if (_filter)
            _filter->setSettings(settings);
    }

private:
    Ref<Filter> _filter;
};

class EngineFilterLP final : public EngineFilter<LowPassFilter, &AudioSourceRefs::lp> {
    REFLECTED(EngineFilterLP, EngineFilter);

public:
    EngineFilterLP() { settings.cutoff = 250; }
};

class EngineFilterHP final : public EngineFilter<HighPassFilter, &AudioSourceRefs::hp> {
    REFLECTED(EngineFilterHP, EngineFilter);

public:
    EngineFilterHP() { settings.cutoff = 1000; }
};

class EngineFilterEcho final : public EngineFilter<EchoFilter, &AudioSourceRefs::echo> {
    REFLECTED(EngineFilterEcho, EngineFilter);
};

class EngineFilterChorus final : public EngineFilter<ChorusFilter, &AudioSourceRefs::chorus> {
    REFLECTED(EngineFilterChorus, EngineFilter);
};

class EngineFilterReverb final : public EngineFilter<ReverbFilter, &AudioSourceRefs::reverb> {
    REFLECTED(EngineFilterReverb, EngineFilter);

public:
    EngineFilterReverb();

    /// The one last chosen; `Off` until one is.
    ReverbPreset preset() const { return _preset; }
    /// Lays the preset's values over the settings, which can then be changed from there. `Off` silences the reverb.
    void setPreset(ReverbPreset preset);

private:
    ReverbPreset _preset = ReverbPreset::Off;
};

class EngineFilterDistortion final : public EngineFilter<DistortionFilter, &AudioSourceRefs::distortion> {
    REFLECTED(EngineFilterDistortion, EngineFilter);
};

} // namespace Murmel
