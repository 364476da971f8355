#pragma once

#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReferenceCollection.h"

namespace BrindleTools {

class BrindleScriptChannelConditionCollection;
class BrindleScriptPlayer;
class ProgressStateConditionCollection;
class SharedBoolCollectionCondition;

/// The older, flat way to say when a script player begins: on any of some events, if four kinds of conditions hold.
class BrindleScriptRunConditions final : public Object {
    REFLECTED(BrindleScriptRunConditions, Object);

public:
    BrindleScriptRunConditions();
    /// With the same player, and with collections of its own.
    BrindleScriptRunConditions(const BrindleScriptRunConditions& other);

    const GameEventReferenceCollection& eventsToTriggerScript() const { return _eventsToTriggerScript; }
    const SharedBoolReferenceCollection& preConditions() const { return _preConditions; }
    const Shared<SharedBoolCollectionCondition>& variableConditions() const { return _variableConditions; }
    const Shared<ProgressStateConditionCollection>& progressConditions() const { return _progressConditions; }
    const Shared<BrindleScriptChannelConditionCollection>& channelConditions() const { return _channelConditions; }

    /// Worked out afresh.
    bool areConditionsSatisfied() const;

    /// Listens to the events on behalf of the player, until `TearDown`.
    void SetUp(BrindleScriptPlayer& brindleScriptPlayer);
    /// Also runs as it is destroyed.
    void TearDown() override;

private:
    void Run(Object* sender, const GameEventArgs& args);

    GameEventReferenceCollection _eventsToTriggerScript;
    SharedBoolReferenceCollection _preConditions;
    Shared<SharedBoolCollectionCondition> _variableConditions;
    Shared<ProgressStateConditionCollection> _progressConditions;
    Shared<BrindleScriptChannelConditionCollection> _channelConditions;
    Ref<BrindleScriptPlayer> _brindleScriptPlayer;
};

} // namespace BrindleTools
