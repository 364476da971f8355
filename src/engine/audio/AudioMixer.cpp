/*
 * Builds a tree of mixer groups from a file, and changes their parameters by name or by gliding to
 * a snapshot. The authoritative values are plain floats in the groups; Apply copies them to a
 * group's bus, which exists only once a source has used the group. Hand-set values and glides are
 * both recorded by the address of the float, so the groups and their effects must stay in place
 * after Read. While a transition runs, the mixer is registered with the AudioSystem.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace Engine {
namespace {

struct GroupEntry {
    std::string parent;
    float volume = 0;
    // An effect left out of the file stays empty: the group then gets no such effect, and its
    // parameters are not found.
    std::optional<ReverbSettings> reverb;
    std::optional<EchoSettings> echo;
};

struct MixerFile {
    // Order matters: a parent must precede its children, and a bare parameter name goes to the
    // first group that has it.
    OrderedMap<std::string, GroupEntry> groups;
    OrderedMap<std::string, OrderedMap<std::string, float>> snapshots;
};

// Looks the name up in the table and applies the member pointer found there to the settings. The
// result is null for an unknown name, and also for a known one when the group lacks the effect.
template <class Settings, std::size_t Count>
float* FindIn(std::optional<Settings>& settings, const NamedParameter<Settings> (&parameters)[Count],
              std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &NamedParameter<Settings>::first);
    return settings && found != std::end(parameters) ? &(*settings.*found->second) : nullptr;
}

// Turns decibels into a factor: 0 gives 1, -20 gives 0.1, and anything from 20 up gives 10. At -80
// and below it is exactly 0.
float DecibelsToGain(float decibels) {
    return decibels > -80 ? Math::Pow(10, Math::Min(decibels, 20) / 20) : 0;
}

} // namespace

DESCRIBE_VALUE(GroupEntry) {
    type.Field("parent", &GroupEntry::parent).Field("volume", &GroupEntry::volume);
    type.Field("reverb", &GroupEntry::reverb).Field("echo", &GroupEntry::echo);
}

DESCRIBE_VALUE(MixerFile) {
    type.Field("groups", &MixerFile::groups).Field("snapshots", &MixerFile::snapshots);
}

DESCRIBE(AudioMixerGroup) {}

DESCRIBE(AudioMixerSnapshot) {
    type.Method("TransitionTo", &AudioMixerSnapshot::TransitionTo, "seconds");
}

DESCRIBE(AudioMixer) {
    type.Attribute(FileEnding{".mixer"}).Attribute(ShortForm(&AudioMixer::Read));
}

// Makes the bus on first use, and the parents' buses through recursion. Both effects must exist
// before Apply, which dereferences them, and the bus joins the mixdown last, when it is complete.
const std::shared_ptr<Bus>& AudioMixerGroup::bus() {
    if (_bus)
        return _bus;
    _bus = std::make_shared<Bus>();
    if (_parent)
        _bus->parent = _parent->bus();
    if (_reverb)
        _bus->reverb.emplace();
    if (_echo)
        _bus->echo.emplace();
    Apply();
    GetSystem<AudioSystem>().mixdown.Add(_bus);
    return _bus;
}

float* AudioMixerGroup::FindParameter(std::string_view name) {
    if (name == "Volume")
        return &_volume;
    float* value = FindIn(_reverb, kReverbParameters, name);
    return value ? value : FindIn(_echo, kEchoParameters, name);
}

void AudioMixerGroup::Apply() {
    // Without a bus the values wait in the fields until bus() applies them.
    if (!_bus)
        return;
    const AudioLock lock;
    _bus->gain = DecibelsToGain(_volume);
    if (_reverb)
        _bus->reverb->Configure(*_reverb);
    if (_echo)
        _bus->echo->Configure(*_echo);
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (_mixer)
        _mixer->BeginTransition(*this, seconds);
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view name) const {
    std::vector<Ref<AudioMixerGroup>> matching;
    for (const Own<AudioMixerGroup>& group : _groups) {
        if (Strings::Contains(group->name(), name))
            matching.push_back(group);
    }
    return matching;
}

Object* AudioMixer::FindSubAsset(std::string_view name) {
    for (const Own<AudioMixerSnapshot>& snapshot : _snapshots) {
        if (snapshot->name() == name)
            return snapshot.Get();
    }
    return FindGroup(name);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const float* value = FindParameter(parameter).value;
    return value ? std::optional(*value) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const Parameter found = FindParameter(parameter);
    if (!found.value || !std::isfinite(value))
        return false;
    // Recorded even when the value stays the same, as the call alone is what shields a parameter
    // from snapshots.
    _setByHand.insert(found.value);
    if (std::exchange(*found.value, value) != value)
        found.group->Apply();
    return true;
}

void AudioMixer::Read(AudioMixer& mixer, const Json& json, FieldReader& reader) {
    const auto file = reader.ReadAs<MixerFile>(json);
    for (const auto& [name, entry] : file.groups) {
        AudioMixerGroup& group = mixer.AddGroup(name, entry.parent);
        group._volume = entry.volume;
        group._reverb = entry.reverb;
        group._echo = entry.echo;
    }
    // Snapshots come after all groups, because AddSnapshot looks their parameters up.
    for (const auto& [name, values] : file.snapshots)
        mixer.AddSnapshot(name, values);
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, const std::string& parentName) {
    // Looked up before the new group is added, so no group can be its own ancestor and the
    // recursion in bus() ends.
    AudioMixerGroup* parent = FindGroup(parentName);
    if (!parent && !parentName.empty())
        throw ContentError(Format("the parent of {0}, \"{1}\", is no group before it", name, parentName));
    AudioMixerGroup& group = *_groups.emplace_back(Make<AudioMixerGroup>());
    group.setName(name);
    group._parent = parent;
    return group;
}

void AudioMixer::AddSnapshot(const std::string& name, const OrderedMap<std::string, float>& values) {
    // Checked while loading, so that BeginTransition can use the pointers it finds without a test.
    for (const auto& [parameter, value] : values) {
        if (!FindParameter(parameter).value)
            throw ContentError(Format("the snapshot {0} sets \"{1}\", which is no parameter", name, parameter));
    }
    AudioMixerSnapshot& snapshot = *_snapshots.emplace_back(Make<AudioMixerSnapshot>());
    snapshot.setName(name);
    snapshot._mixer = this;
    snapshot._values = values;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(_groups, name, &AudioMixerGroup::name);
    return found == _groups.end() ? nullptr : found->Get();
}

AudioMixer::Parameter AudioMixer::FindParameter(std::string_view parameter) const {
    // Splits at the last dot, so a group's name may contain dots itself: "A.B.Volume" is "Volume"
    // of the group "A.B".
    const std::size_t dot = parameter.rfind('.');
    const bool namesGroup = dot != std::string_view::npos;
    for (const Own<AudioMixerGroup>& group : _groups) {
        if (namesGroup && group->name() != parameter.substr(0, dot))
            continue;
        if (float* value = group->FindParameter(namesGroup ? parameter.substr(dot + 1) : parameter))
            return {group.Get(), value};
    }
    return {};
}

void AudioMixer::BeginTransition(const AudioMixerSnapshot& snapshot, float seconds) {
    // Every parameter moved before starts from where it is now and heads for its authored value,
    // unless the snapshot below gives it another target. If one was authored at 0 and now stands
    // at -20, a snapshot that omits it brings it back to 0.
    for (auto& [value, glide] : _glides)
        glide = {.authored = glide.authored, .from = *value, .to = glide.authored};
    for (const auto& [parameter, target] : snapshot._values) {
        float* value = FindParameter(parameter).value;
        // An entry that exists keeps its authored value. Only a parameter's first glide takes the
        // present value as authored.
        _glides.try_emplace(value, Glide{.authored = *value, .from = *value}).first->second.to = target;
    }
    _transitionLength = seconds;
    _transitionTime = 0;
    // A step of no time applies a transition of zero length at once, and then there is nothing to
    // register.
    if (AdvanceTransition(0))
        GetSystem<AudioSystem>().mixersInTransition.insert(this);
}

bool AudioMixer::AdvanceTransition(float deltaTime) {
    _transitionTime += deltaTime;
    // Divides only while the time is below the length, so a length of zero is no problem. After
    // 0.5 of 2 seconds progress is 0.25, and a glide from 0 to -20 stands at -5.
    const float progress = _transitionTime < _transitionLength ? _transitionTime / _transitionLength : 1;
    for (const auto& [value, glide] : _glides) {
        if (!_setByHand.contains(value))
            *value = Math::Lerp(glide.from, glide.to, progress);
    }
    for (const Own<AudioMixerGroup>& group : _groups)
        group->Apply();
    return progress < 1;
}

} // namespace Engine
