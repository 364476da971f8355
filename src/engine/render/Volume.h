#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A number of a volume's settings, kept within a range. Content writes it as a plain number, which overrides.
class VolumeParameter {
    REFLECTED(VolumeParameter);

public:
    VolumeParameter() = default;

    void Override(float value);

    /// Moves towards `other` by `weight`, if that is overridden.
    void BlendTowards(const VolumeParameter& other, float weight);

protected:
    VolumeParameter(float value, float min, float max, bool isWhole)
        : _value(value), _min(min), _max(max), _isWhole(isWhole) {}

    float number() const;

private:
    float _value = 0;
    bool _isOverridden = false;
    float _min = 0;
    float _max = 0;
    bool _isWhole = false;
};

class ClampedFloat : public VolumeParameter {
    REFLECTED(ClampedFloat, VolumeParameter);

public:
    ClampedFloat(float value = 0, float min = 0, float max = 1) : VolumeParameter(value, min, max, false) {}

    float value() const { return number(); }
};

/// It does not blend: any weight above 0 gives the overriding value.
class ClampedInt : public VolumeParameter {
    REFLECTED(ClampedInt, VolumeParameter);

public:
    ClampedInt(int value = 0, int min = 0, int max = 1);

    int value() const;
};

/// The settings of one effect. A subclass has `ClampedFloat` and `ClampedInt` fields, made with their defaults.
class VolumeComponent : public Object {
    REFLECTED(VolumeComponent, Object);
};

/// A ".profile" file: settings for some effects.
class VolumeProfile final : public Asset {
    REFLECTED(VolumeProfile, Asset);

public:
    std::vector<Own<VolumeComponent>> components;

    /// Null when it has none of that class.
    VolumeComponent* Find(const Type& type) const;
    template <std::derived_from<VolumeComponent> T>
    T* Find() const {
        return static_cast<T*>(Find(TypeOf<T>()));
    }
};

/// While it is enabled, applies a profile everywhere, over those of a lower priority.
class Volume final : public Component {
    REFLECTED(Volume, Component);

public:
    Ref<VolumeProfile> profile;
    float priority = 0;
    /// How far it moves the settings towards its own, 0..1.
    float weight = 1;

private:
    void OnEnable();
    void OnDisable();
};

/// The settings that result from the defaults and the enabled volumes. They are blended before each frame is drawn.
namespace VolumeStack {

/// The one object of that class. It lasts until shutdown.
VolumeComponent& Get(const Type& type);

template <std::derived_from<VolumeComponent> T>
T& Get() {
    return static_cast<T&>(Get(TypeOf<T>()));
}

/// Blends them now.
void Refresh();

} // namespace VolumeStack
} // namespace Engine
