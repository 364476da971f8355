#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/Condition.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"

namespace BrindleTools {

/// Runs its actions whenever one of its events fires while its condition holds. It listens from when it is first
/// enabled until it is destroyed, so also while it is disabled.
class EventActionResponder final : public BWBehaviour {
    REFLECTED(EventActionResponder, BWBehaviour);

    void BWOnEnable();
    void BWOnDestroy();
    void OnEvent(Object* sender, const GameEventArgs& args);

    GameEventReferenceCollection _events;
    TriggerActions _actions;
    Shared<Condition> _condition;
    bool _isListening = false;
};

/// Fires some events once as it starts, and others whenever it is disabled.
class OnEnableTrigger final : public BWBehaviour {
    REFLECTED(OnEnableTrigger, BWBehaviour);

    void BWStart() { _eventsToTriggerOnEnable.FireAllEvents(); }
    void BWOnDisable() { _eventsToTriggerOnDisable.FireAllEvents(); }

    GameEventReferenceCollection _eventsToTriggerOnEnable;
    GameEventReferenceCollection _eventsToTriggerOnDisable;
};

} // namespace BrindleTools
