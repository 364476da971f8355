/*
 * Blends the effect settings of the enabled volumes into one result object per settings class.
 * Enabling or disabling a volume only changes the system's list; the results follow at the next
 * Refresh. That sorts the volumes that count by priority, resets each result to its defaults and
 * lays the volumes over it in turn. The first Get for a class creates its entry, and later
 * refreshes rewrite the same object in place, so a reference from Get sees the new values.
 */
#include "engine/render/Volume.h"

#include "engine/assets/Serialization.h"
#include "engine/scene/Frame.h"

#include <algorithm>

namespace Engine {
namespace {

// A bare number goes through Override and so sets the flag as well. The object form reads value
// and isOverridden as separate fields.
void ReadParameter(VolumeParameter& parameter, const Json& json, FieldReader& reader) {
    if (json.isObject())
        reader.ReadFields(json, Instance::Of(parameter));
    else
        parameter.Override(reader.ReadAs<float>(json));
}

/// Calls `combine` with each parameter of `target` and the same one of `source`, which is of its class.
void CombineParameters(VolumeComponent& target, const VolumeComponent& source, const auto& combine) {
    for (const Member* field : target.runtimeType().fields()) {
        if (VolumeParameter* parameter = field->In(target).As<VolumeParameter>())
            combine(*parameter, *field->In(source).As<VolumeParameter>());
    }
}

class VolumeSystem final : public System {
    REFLECTED(VolumeSystem, System);

public:
    /// In the order in which they were enabled.
    std::vector<Ref<Volume>> volumes;

    VolumeComponent& Get(const Type& type);
    void Refresh();

private:
    // Each Refresh overwrites `blended`, so a second, untouched object keeps the values to start
    // from.
    struct Effect {
        Own<VolumeComponent> blended;
        Own<VolumeComponent> defaults;
    };

    static Own<VolumeComponent> MakeSettings(const Type& type);
    void Blend(const Effect& effect) const;

    std::vector<Effect> _effects;
    // Raw pointers, rebuilt at the start of each Refresh and read only by the Blend calls that it
    // makes.
    std::vector<const Volume*> _byPriority;
};

DESCRIBE(VolumeSystem) {}

VolumeComponent& VolumeSystem::Get(const Type& type) {
    for (const Effect& effect : _effects) {
        if (effect.blended->runtimeType() == type)
            return *effect.blended;
    }
    // The refresh makes the first caller get blended values at once instead of the defaults.
    _effects.push_back({MakeSettings(type), MakeSettings(type)});
    Refresh();
    return *_effects.back().blended;
}

Own<VolumeComponent> VolumeSystem::MakeSettings(const Type& type) {
    Own<Object> settings = type.Create();
    if (!settings.As<VolumeComponent>())
        throw InvalidArgument(Format("{0} is not a volume component that can be made.", type));
    // The check above must come first: once released, an object that fails the cast would have no
    // owner.
    return Own<VolumeComponent>::Adopt(settings.Release().As<VolumeComponent>());
}

void VolumeSystem::Refresh() {
    _byPriority.clear();
    // Inserting at the upper bound puts a volume after those of equal priority, so the one enabled
    // later is applied later. Priorities 0, 5, 0 of A, B, C give the order A, C, B.
    for (const Ref<Volume>& volume : volumes) {
        if (volume->profile && volume->weight > 0)
            _byPriority.insert(std::ranges::upper_bound(_byPriority, volume->priority, {}, &Volume::priority),
                               volume.Get());
    }
    for (const Effect& effect : _effects)
        Blend(effect);
}

void VolumeSystem::Blend(const Effect& effect) const {
    // Without this reset, each refresh would blend on top of the result of the last one.
    CombineParameters(*effect.blended, *effect.defaults, [](auto& result, const auto& initial) { result = initial; });
    // Each volume blends from what the lower ones left. From a default of 0, a value of 1 at
    // weight 0.5 gives 0.5, and a higher volume's 0 at weight 0.5 then gives 0.25.
    for (const Volume* volume : _byPriority) {
        if (const VolumeComponent* settings = volume->profile->Find(effect.blended->runtimeType()))
            CombineParameters(*effect.blended, *settings,
                              [&](auto& result, const auto& own) { result.BlendTowards(own, volume->weight); });
    }
}

} // namespace

// The range and the whole-number flag are not registered; they come from the constructor.
DESCRIBE(VolumeParameter) {
    type.Attribute(ShortForm(&ReadParameter))
        .Field("value", &VolumeParameter::_value)
        .Field("isOverridden", &VolumeParameter::_isOverridden);
}

void VolumeParameter::Override(float value) {
    _value = value;
    _isOverridden = true;
}

// Both ends are clamped before they are mixed: from 0.2 towards 0.8 at weight 0.25 gives 0.35.
void VolumeParameter::BlendTowards(const VolumeParameter& other, float weight) {
    if (other._isOverridden)
        Override(_isWhole ? other.number() : Math::Lerp(number(), other.number(), weight));
}

// The range is applied on reading, since content can write the field directly. A stored 3 in the
// range 0 to 1 reads as 1.
float VolumeParameter::number() const {
    return Math::Clamp(_value, _min, _max);
}

DESCRIBE(ClampedFloat) {}
DESCRIBE(ClampedInt) {}

ClampedInt::ClampedInt(int value, int min, int max)
    : VolumeParameter(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max), true) {}

int ClampedInt::value() const {
    return Math::RoundToInt(number());
}

DESCRIBE(VolumeComponent) {}

DESCRIBE(VolumeProfile) {
    type.Attribute(FileEnding{".profile"}).PublicField("components", &VolumeProfile::components);
}

// Matches the exact class, so settings of a subclass are not found under their base. The first
// match wins, and empty entries are passed over.
VolumeComponent* VolumeProfile::Find(const Type& type) const {
    for (const Own<VolumeComponent>& component : components) {
        if (component && component->runtimeType() == type)
            return component.Get();
    }
    return nullptr;
}

DESCRIBE(Volume) {
    type.PublicField("profile", &Volume::profile)
        .PublicField("priority", &Volume::priority)
        .PublicField("weight", &Volume::weight);
}

void Volume::OnEnable() {
    GetSystem<VolumeSystem>().volumes.emplace_back(this);
}

void Volume::OnDisable() {
    std::erase(GetSystem<VolumeSystem>().volumes, Ref(this));
}

VolumeComponent& VolumeStack::Get(const Type& type) {
    return GetSystem<VolumeSystem>().Get(type);
}

// Does nothing without a system, which holds both the list of volumes and the results.
void VolumeStack::Refresh() {
    if (VolumeSystem* system = FindSystem<VolumeSystem>())
        system->Refresh();
}

} // namespace Engine
