/*
 * Finds or adds the component that holds a voice's settings for one kind of engine filter, and
 * passes the component's enabled state on to the filter. The components only store settings;
 * UpdateValues has to be called before the filter takes them.
 */
#include "audio/filters/EngineFilters.h"

#include "audio/environment/ReverbValues.h"

namespace Murmel {
namespace {

// Adds a component only when the object has none of that type, so repeated calls return the same
// one with its settings kept.
template <class T>
T* GetOrAddOfType(SceneObject& object) {
    T* wrapper = object.GetComponent<T>();
    return wrapper ? wrapper : &object.AddComponent<T>();
}

} // namespace

DESCRIBE(EngineFilterBase) {}
DESCRIBE(EngineFilterLP) {}
DESCRIBE(EngineFilterHP) {}
DESCRIBE(EngineFilterEcho) {}
DESCRIBE(EngineFilterChorus) {}
DESCRIBE(EngineFilterReverb) {}
DESCRIBE(EngineFilterDistortion) {}

EngineFilterBase* EngineFilterBase::GetOrAdd(SceneObject& object, EngineFilterType type) {
    switch (type) {
    case EngineFilterType::LowPassFilter: return GetOrAddOfType<EngineFilterLP>(object);
    case EngineFilterType::HighPassFilter: return GetOrAddOfType<EngineFilterHP>(object);
    case EngineFilterType::EchoFilter: return GetOrAddOfType<EngineFilterEcho>(object);
    case EngineFilterType::ChorusFilter: return GetOrAddOfType<EngineFilterChorus>(object);
    case EngineFilterType::ReverbFilter: return GetOrAddOfType<EngineFilterReverb>(object);
    case EngineFilterType::DistortionFilter: return GetOrAddOfType<EngineFilterDistortion>(object);
    }
    return nullptr;
}

// Reaches only the filter held at this moment. Attaching one later with setFilter or SetFilter
// stores it without switching it.
void EngineFilterBase::SwitchFilter(bool isOn) const {
    if (filter())
        filter()->setEnabled(isOn);
}

// The starting values do not come from a preset, although preset() answers Off until one is
// chosen.
EngineFilterReverb::EngineFilterReverb() {
    settings = kUsualReverb;
}

void EngineFilterReverb::setPreset(ReverbPreset preset) {
    _preset = preset;
    // Replaces all the settings, so changes made by hand before this are lost.
    settings = ReverbSettings::Of(preset);
}

} // namespace Murmel
