#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"
#include "framework/state/SharedVariableReference.h"

namespace BrindleTools {

class GameEventTriggerAction final : public TriggerAction {
    REFLECTED(GameEventTriggerAction, TriggerAction);

public:
    explicit GameEventTriggerAction(GameEventReference event = {}) : _event(std::move(event)) {}

private:
    void OnExecute() override { _event.FireEvent(); }

    GameEventReference _event;
};

/// Makes the calls that a designer has bound.
class EngineEventTriggerAction final : public TriggerAction {
    REFLECTED(EngineEventTriggerAction, TriggerAction);

    void OnExecute() override { _event.Fire(); }

    DesignerEvent<> _event;
};

class SetBoolTriggerAction final : public TriggerAction {
    REFLECTED(SetBoolTriggerAction, TriggerAction);

    void OnExecute() override;

    SharedBoolReference _variable;
    bool _value = true;
};

class SetIntTriggerAction final : public TriggerAction {
    REFLECTED(SetIntTriggerAction, TriggerAction);

    void OnExecute() override;

    SharedIntReference _variable;
    int _value = 0;
};

/// Runs other actions after some scaled time, once for each of its own runs, unless the game instance ends first.
class DelayTriggerAction final : public TriggerAction, public ITriggerActionList {
    REFLECTED(DelayTriggerAction, TriggerAction, ITriggerActionList);

public:
    int Count() const override { return static_cast<int>(_actions.size()); }

private:
    void OnExecute() override;

    TriggerActions _actions;
    /// In seconds.
    float _delay = 1;
};

enum class ActivationType { Activate, Deactivate, Toggle };

/// Sets an object's own active flag.
class ActivateObjectTriggerAction final : public TriggerAction {
    REFLECTED(ActivateObjectTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<SceneObject> _target;
    ActivationType _action = ActivationType::Activate;
};

} // namespace BrindleTools
