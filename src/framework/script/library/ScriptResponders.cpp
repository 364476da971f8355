/*
 * Turns the events of a script player into reactions of components on the same object. The base
 * class subscribes in its delayed start and unsubscribes on destruction; in between, each event
 * goes to a private handler, which drops the execution id and calls the matching virtual method.
 * The subclasses override those methods to run action lists, fire game events or set a flag. They
 * share no state beyond the player found at the start.
 */
#include "framework/script/library/ScriptResponders.h"

#include "engine/scene/SceneObject.h"
#include "framework/script/BrindleScriptPlayer.h"

namespace BrindleTools {

DESCRIBE(BrindleScriptResponder) {}

// The player is looked up here and kept. Without one on the object, nothing is subscribed and the
// component stays silent, even if a player is added afterwards.
void BrindleScriptResponder::BWDelayedStart() {
    _player = sceneObject().GetComponent<BrindleScriptPlayer>();
    if (!_player)
        return;
    _player->onBegin.Add(this, &BrindleScriptResponder::OnPlayerStarted);
    _player->onComplete.Add(this, &BrindleScriptResponder::OnPlayerCompleted);
    _player->onStop.Add(this, &BrindleScriptResponder::OnPlayerStopped);
    _player->onInterrupt.Add(this, &BrindleScriptResponder::OnPlayerInterrupted);
    _player->onResumeFromInterrupt.Add(this, &BrindleScriptResponder::OnPlayerResumed);
}

void BrindleScriptResponder::BWOnDestroy() {
    if (!_player)
        return;
    // Each pair of object and method has to match one added in BWDelayedStart. An event added
    // there but forgotten here could still call into this component after it is gone.
    _player->onBegin.Remove(this, &BrindleScriptResponder::OnPlayerStarted);
    _player->onComplete.Remove(this, &BrindleScriptResponder::OnPlayerCompleted);
    _player->onStop.Remove(this, &BrindleScriptResponder::OnPlayerStopped);
    _player->onInterrupt.Remove(this, &BrindleScriptResponder::OnPlayerInterrupted);
    _player->onResumeFromInterrupt.Remove(this, &BrindleScriptResponder::OnPlayerResumed);
}

// The id ends here, so a subclass cannot tell executions apart. Two that overlap give two calls of
// OnPlayerStartedInternal, with nothing to show which is which.
void BrindleScriptResponder::OnPlayerStarted(BTID) {
    OnPlayerStartedInternal();
}

void BrindleScriptResponder::OnPlayerCompleted(BTID) {
    OnPlayerCompletedInternal();
}

void BrindleScriptResponder::OnPlayerStopped(BTID) {
    OnPlayerStoppedInternal();
}

void BrindleScriptResponder::OnPlayerInterrupted(BTID) {
    OnPlayerInterruptedInternal();
}

void BrindleScriptResponder::OnPlayerResumed(BTID) {
    OnPlayerResumedInternal();
}

DESCRIBE(BrindleScriptActionResponder) {
    type.Field("_onBegin", &BrindleScriptActionResponder::_onBegin)
        .Field("_onComplete", &BrindleScriptActionResponder::_onComplete)
        .Field("_onStopped", &BrindleScriptActionResponder::_onStopped)
        .Field("_onInterrupted", &BrindleScriptActionResponder::_onInterrupted)
        .Field("_onResume", &BrindleScriptActionResponder::_onResume);
}

void BrindleScriptActionResponder::OnPlayerStartedInternal() {
    TriggerActionExtensions::Trigger(_onBegin);
}

void BrindleScriptActionResponder::OnPlayerCompletedInternal() {
    TriggerActionExtensions::Trigger(_onComplete);
}

void BrindleScriptActionResponder::OnPlayerStoppedInternal() {
    TriggerActionExtensions::Trigger(_onStopped);
}

void BrindleScriptActionResponder::OnPlayerInterruptedInternal() {
    TriggerActionExtensions::Trigger(_onInterrupted);
}

void BrindleScriptActionResponder::OnPlayerResumedInternal() {
    TriggerActionExtensions::Trigger(_onResume);
}

DESCRIBE(BrindleScriptEventResponder) {
    type.Field("_onBegin", &BrindleScriptEventResponder::_onBegin)
        .Field("_onComplete", &BrindleScriptEventResponder::_onComplete)
        .Field("_onInterrupted", &BrindleScriptEventResponder::_onInterrupted);
}

void BrindleScriptEventResponder::OnPlayerStartedInternal() {
    _onBegin.FireAllEvents();
}

void BrindleScriptEventResponder::OnPlayerCompletedInternal() {
    _onComplete.FireAllEvents();
}

// Uses the completion's collection because this class has none for stops, so listeners cannot tell
// the two apart. A resume fires nothing here, since OnPlayerResumedInternal is not overridden.
void BrindleScriptEventResponder::OnPlayerStoppedInternal() {
    _onComplete.FireAllEvents();
}

void BrindleScriptEventResponder::OnPlayerInterruptedInternal() {
    _onInterrupted.FireAllEvents();
}

DESCRIBE(SetVariableBrindleScriptResponder) {
    type.Field("_flag", &SetVariableBrindleScriptResponder::_flag)
        .Field("_on", &SetVariableBrindleScriptResponder::_on);
}

// Only the begin is handled, so the flag keeps its value once the execution ends. With the default
// `_on` of true it turns true at the first begin, and later begins write true again.
void SetVariableBrindleScriptResponder::OnPlayerStartedInternal() {
    _flag.setValue(_on);
}

} // namespace BrindleTools
