/*
 * Implements what components share: access to their object, enabling, routines and teardown.
 * Changes of the enabled flag and the end of a component go to Lifecycle, while routines are
 * started through the Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Format.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

DESCRIBE(Component) {
    // The field is stored and cloned. Events and animations find the property, which calls the hooks.
    type.Field("enabled", &Component::_enabled);
    type.Property("enabled", &Component::enabled, &Component::setEnabled);
}

Transform& Component::transform() const {
    return _sceneObject->transform();
}

const std::string& Component::name() const {
    return _sceneObject->name();
}

void Component::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_componentLife.stage != Detail::ComponentLife::Stage::Ended && sceneObject().activeInHierarchy())
        return Scheduler::Get().Start(*this, std::move(routine));
    Log::Error(Format("The routine {0} cannot start: {1} is inactive.", routine, this), this);
    return nullptr;
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine)
        routine->Stop();
}

void Component::StopAllRoutines() {
    // The list is taken out first, so the loop is not disturbed if stopping a routine changes the
    // component's own list.
    for (const Ref<RunningRoutine>& routine : std::exchange(_componentLife.routines, {}))
        routine->Stop();
}

std::string Component::ToString() const {
    return Format("{0} ({1})", _sceneObject, runtimeType());
}

void Component::TearDown() {
    // Runs while the component is still in its object's list.
    Lifecycle::End(*this);
    if (_sceneObject) {
        std::erase(_sceneObject->_components, this);
        // Remembered searches hold places in the component list as bits, and the removal shifts
        // those places.
        _sceneObject->_searches.clear();
    }
}

} // namespace Engine
