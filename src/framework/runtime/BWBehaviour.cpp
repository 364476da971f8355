/*
 * Passes a behaviour's life-cycle events on to the running game's registry, which calls the actual
 * hooks. Waking fetches and keeps the registry, and the later events go to that same one.
 */
#include "framework/runtime/BWBehaviour.h"

#include "framework/instancing/Game.h"
#include "framework/runtime/BWBehaviourRegistry.h"

namespace BrindleTools {

DESCRIBE(BWBehaviour) {}

BWBehaviour::~BWBehaviour() = default;

void BWBehaviour::AwakeInternal() {
    _behaviourRegistry = Game::instance()->bwBehaviourRegistry();
    _behaviourRegistry->RegisterBWBehaviour(*this);
    // Set only after registration, because RegisterBWBehaviour reads the flag to decide whether
    // BWAwake is still to be called.
    _awoken = true;
}

void BWBehaviour::OnEnableInternal() {
    if (!_awoken) {
        _log->LogFormat(LogLevel::Error,
                        "AwakeInternal was not called on the BWBehaviour! Make sure that the script '{0}' does not "
                        "have an Awake() function.",
                        runtimeType().name());
        return;
    }
    _behaviourRegistry->FlagBWBehaviourEnabled(*this);
}

void BWBehaviour::OnDisableInternal() {
    // The reference is empty if the behaviour never woke or the registry has gone first; then
    // there is nothing to tell.
    if (_behaviourRegistry)
        _behaviourRegistry->FlagBWBehaviourDisabled(*this);
}

void BWBehaviour::OnDestroyInternal() {
    if (_behaviourRegistry)
        _behaviourRegistry->UnregisterBWBehaviour(*this);
}

} // namespace BrindleTools
