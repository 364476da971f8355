#pragma once

// Loading zones, beginning and ending their scenes, and the states of progress maps.

#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/ExecutionFunction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/state/ProgressStateCondition.h"
#include "framework/state/ProgressStateReference.h"

namespace BrindleTools {

class ContextualProgressStateReference;
class Zone;

/// Waits for the zone service to report the zone loaded and, if asked, for its scenes to be ready to begin.
class LoadZone final : public IEExecutionAction<Ref<Zone>, bool> {
    REFLECTED(LoadZone, IEExecutionAction);

public:
    LoadZone() : IEExecutionAction("zone", "waitForZoneToBeReady") {}
    Routine IEExecute(Shared<Execution> execution, Ref<Zone> zone, bool waitForZoneToBeReady) override;
    std::string_view nodeDescription() const override;
};

class UnloadZone final : public IEExecutionAction<Ref<Zone>> {
    REFLECTED(UnloadZone, IEExecutionAction);

public:
    UnloadZone() : IEExecutionAction("zone") {}
    Routine IEExecute(Shared<Execution> execution, Ref<Zone> zone) override;
    std::string_view nodeDescription() const override;
};

/// Waits until the zone's scenes are ready, and begins them.
class BeginScenesInZone final : public IEExecutionAction<Ref<Zone>> {
    REFLECTED(BeginScenesInZone, IEExecutionAction);

public:
    BeginScenesInZone() : IEExecutionAction("zone") {}
    Routine IEExecute(Shared<Execution> execution, Ref<Zone> zone) override;
};

/// Ends the zone's scenes without unloading them. Stored graphs know it by this name.
class EndScenesInSZone final : public ExecutionAction<Ref<Zone>> {
    REFLECTED(EndScenesInSZone, ExecutionAction);

public:
    EndScenesInSZone() : ExecutionAction("zone") {}
    void Execute(Execution* execution, Ref<Zone> zone) override;
};

class IsZoneLoaded final : public ComputeNode<bool, Ref<Zone>> {
    REFLECTED(IsZoneLoaded, ComputeNode);

public:
    IsZoneLoaded() : ComputeNode("zone") {}
    bool Execute(Execution& execution, Ref<Zone> zone) override;
    std::string_view nodeDescription() const override;
};

/// Loads the zone, without waiting, when no zone is loaded or loading.
class DebugLoadZone final : public ExecutionAction<Ref<Zone>> {
    REFLECTED(DebugLoadZone, ExecutionAction);

public:
    DebugLoadZone() : ExecutionAction("zone") {}
    void Execute(Execution* execution, Ref<Zone> zone) override;
    std::string_view nodeDescription() const override;
};

/// Makes no transition: it completes at once, and neither "Success" nor "Failure" fires.
class TransitionToZone final : public IEExecutionAction<> {
    REFLECTED(TransitionToZone, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution> execution) override;
    std::string_view nodeDescription() const override;

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
};

/// Always false: there are no transitions.
class IsTransitioning final : public ComputeNode<bool> {
    REFLECTED(IsTransitioning, ComputeNode);

public:
    bool Execute(Execution&) override { return false; }
    std::string_view nodeDescription() const override;
};

/// Moves the reference's map to its state. An unlinked reference does nothing.
class SetProgressState final : public ExecutionAction<ProgressStateReference> {
    REFLECTED(SetProgressState, ExecutionAction);

public:
    SetProgressState() : ExecutionAction("progressStateReference") {}
    void Execute(Execution* execution, ProgressStateReference progressStateReference) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// Keeps what it found for the execution.
class CheckProgressState final : public ExecutionFunction<bool, ProgressStateReference, ProgressStateConditionType> {
    REFLECTED(CheckProgressState, ExecutionFunction);

public:
    CheckProgressState() : ExecutionFunction("progressStateReference", "conditionType") {}
    bool Execute(Execution& execution, ProgressStateReference progressStateReference,
                 ProgressStateConditionType conditionType) override;
    std::string_view nodeDescription() const override;
};

class CheckProgressStateComputeNode final
    : public ComputeNode<bool, ProgressStateReference, ProgressStateConditionType> {
    REFLECTED(CheckProgressStateComputeNode, ComputeNode);

public:
    CheckProgressStateComputeNode() : ComputeNode("progressStateReference", "conditionType") {}
    bool Execute(Execution& execution, ProgressStateReference progressStateReference,
                 ProgressStateConditionType conditionType) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// The reference that the scene context gives the component; an unlinked one without a component.
class GetContextualProgressStateReference final
    : public ComputeNode<ProgressStateReference, Ref<ContextualProgressStateReference>> {
    REFLECTED(GetContextualProgressStateReference, ComputeNode);

public:
    GetContextualProgressStateReference() : ComputeNode("contextualStateReference") {}
    ProgressStateReference Execute(Execution& execution,
                                   Ref<ContextualProgressStateReference> contextualStateReference) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

} // namespace BrindleTools
