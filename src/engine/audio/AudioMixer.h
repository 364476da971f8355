#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Serialization.h"
#include "engine/audio/EffectSettings.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Engine {

class AudioMixer;
class Bus;

/// What a mixer calls one setting of an effect.
template <class Settings>
using NamedParameter = std::pair<std::string_view, float Settings::*>;

inline constexpr NamedParameter<ReverbSettings> kReverbParameters[] = {
    {"DryLevel", &ReverbSettings::dryLevel},       {"Room", &ReverbSettings::room},
    {"RoomHF", &ReverbSettings::roomHF},           {"RoomLF", &ReverbSettings::roomLF},
    {"DecayTime", &ReverbSettings::decayTime},     {"DecayHFRatio", &ReverbSettings::decayHFRatio},
    {"Reflections", &ReverbSettings::reflections}, {"ReflectDelay", &ReverbSettings::reflectDelay},
    {"Reverb", &ReverbSettings::reverb},           {"ReverbDelay", &ReverbSettings::reverbDelay},
    {"HFReference", &ReverbSettings::hfReference}, {"LFReference", &ReverbSettings::lfReference},
    {"Diffusion", &ReverbSettings::diffusion},     {"Density", &ReverbSettings::density},
};

inline constexpr NamedParameter<EchoSettings> kEchoParameters[] = {
    {"EchoDelay", &EchoSettings::delay}, {"EchoDecay", &EchoSettings::decay}, {"EchoChannels", &EchoSettings::channels},
    {"EchoDry", &EchoSettings::dry},     {"EchoWet", &EchoSettings::wet},
};

/// Sources that are mixed, and then treated, together. Its mixer owns it.
class AudioMixerGroup final : public Asset {
    REFLECTED(AudioMixerGroup, Asset);

private:
    friend class AudioMixer;
    friend class AudioSource;

    /// Its part of the mix, which joins in on first use.
    const std::shared_ptr<Bus>& bus();
    /// Null when it has no parameter of that name.
    float* FindParameter(std::string_view name);
    void Apply();

    Ref<AudioMixerGroup> _parent;
    /// In decibels; -80 is silence.
    float _volume = 0;
    std::optional<ReverbSettings> _reverb;
    std::optional<EchoSettings> _echo;
    std::shared_ptr<Bus> _bus;
};

/// Values for some of a mixer's parameters. Its mixer owns it.
class AudioMixerSnapshot final : public Asset {
    REFLECTED(AudioMixerSnapshot, Asset);

public:
    /// Glides there in real time. What only other snapshots mention goes back to its authored value.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;

    Ref<AudioMixer> _mixer;
    OrderedMap<std::string, float> _values;
};

/// A tree of groups, from a ".mixer" file. "KEY#name" refers to one of its groups or snapshots.
///
/// A parameter is called "GROUP.NAME", or just "NAME" for the first group that has it: "Music.Volume", "DecayTime".
class AudioMixer final : public Asset, public ISubAssets {
    REFLECTED(AudioMixer, Asset, ISubAssets);

public:
    /// Those whose names contain `name`, in order.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view name) const;
    Object* FindSubAsset(std::string_view name) override;

    /// Nothing when there is no such parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Snapshots leave the parameter alone from then on. False when there is none, or the value is not finite.
    bool SetFloat(std::string_view parameter, float value);

private:
    friend class AudioMixerSnapshot;
    friend class AudioSystem;

    struct Parameter {
        AudioMixerGroup* group = nullptr;
        float* value = nullptr;
    };

    /// A parameter that some snapshot has moved.
    struct Glide {
        float authored = 0;
        float from = 0;
        float to = 0;
    };

    static void Read(AudioMixer& mixer, const Json& json, FieldReader& reader);
    AudioMixerGroup& AddGroup(const std::string& name, const std::string& parentName);
    void AddSnapshot(const std::string& name, const OrderedMap<std::string, float>& values);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    Parameter FindParameter(std::string_view parameter) const;
    void BeginTransition(const AudioMixerSnapshot& snapshot, float seconds);
    /// False once it has arrived.
    bool AdvanceTransition(float deltaTime);

    std::vector<Own<AudioMixerGroup>> _groups;
    std::vector<Own<AudioMixerSnapshot>> _snapshots;
    std::unordered_set<const float*> _setByHand;
    OrderedMap<float*, Glide> _glides;
    float _transitionLength = 0;
    float _transitionTime = 0;
};

} // namespace Engine
