/*
 * Graph nodes that load and unload zones, begin and end their scenes, and set or test progress
 * states. Each node finds its service through the running Game when it executes, so the classes
 * hold no fields of their own. Work that takes time is a coroutine: it starts the request, yields
 * until a callback or a polled condition reports completion, and then goes on. Loading and
 * beginning are separate steps, so a graph that loads a zone by hand still has to begin its
 * scenes. The progress checks share one helper, and several older nodes stay registered but are
 * hidden from the menu.
 */
#include "framework/script/library/ZoneNodes.h"

#include "engine/core/Pending.h"
#include "framework/core/NodeAttributes.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "framework/state/ContextualComponent.h"
#include "framework/state/ProgressManager.h"

namespace BrindleTools {
namespace {

// Looks the service up on every call instead of caching it. Without a service locator the result
// is an empty Ref, but the Game instance itself must already exist.
Ref<IZoneService> zoneService() {
    const Ref<ServiceLocator> services = Game::instance()->services();
    return services ? services->GetZoneService() : Ref<IZoneService>();
}

// Asked again at each use, so the polling conditions below notice when the registry is gone.
Ref<BWBehaviourRegistry> registry() {
    return Game::instance()->bwBehaviourRegistry();
}

// The six conditions form three pairs, each a question and its negation. For a reference whose
// IsInState() is true, IsInState gives true and IsNotInState gives false. The reference is only
// queried, so a check does not move the map.
bool Check(const ProgressStateReference& reference, ProgressStateConditionType conditionType) {
    switch (conditionType) {
    case ProgressStateConditionType::IsInState: return reference.IsInState();
    case ProgressStateConditionType::IsNotInState: return !reference.IsInState();
    case ProgressStateConditionType::HasBeenToState: return reference.HasBeenToState();
    case ProgressStateConditionType::HasNotBeenToState: return !reference.HasBeenToState();
    case ProgressStateConditionType::CanProgressTo: return reference.IsTransitionValid();
    case ProgressStateConditionType::CannotProgressTo: return !reference.IsTransitionValid();
    }
    // Reached only by a value outside the six cases, which therefore counts as not satisfied.
    return false;
}

} // namespace

DESCRIBE(LoadZone) {}

// Runs in up to two waits: first for the service's callback, then, if asked, for the registry to
// find the scenes ready. It does not begin the scenes; BeginScenesInZone does that.
Routine LoadZone::IEExecute(Shared<Execution>, Ref<Zone> zone, bool waitForZoneToBeReady) {
    if (CheckInputForNull(zone))
        co_return;
    const Pending<> isLoaded;
    zoneService()->LoadZone(zone, isLoaded.Callback());
    co_yield isLoaded;
    // The zone is tested a second time because the Ref may have become null while the coroutine
    // was suspended, and the next step reads its scenes.
    if (!waitForZoneToBeReady || !zone)
        co_return;
    // The condition captures its own copy of the list, so polling does not touch the zone again.
    const std::vector<Scene> scenes = zone->GetScenes();
    // A missing registry counts as ready. Otherwise the wait could not end once the registry had
    // gone.
    co_yield Until([scenes] { return !registry() || registry()->AreScenesReadyToBegin(scenes); });
}

std::string_view LoadZone::nodeDescription() const {
    return "Manually load a zone. Zones should typically be loaded/unloaded through transitions, so use this with "
           "caution.";
}

DESCRIBE(UnloadZone) {}

// Suspends until the service calls back. Unlike in LoadZone, the zone needs no second test, as
// nothing reads it after the wait.
Routine UnloadZone::IEExecute(Shared<Execution>, Ref<Zone> zone) {
    if (CheckInputForNull(zone))
        co_return;
    const Pending<> isUnloaded;
    zoneService()->UnloadZone(zone, isUnloaded.Callback());
    co_yield isUnloaded;
}

std::string_view UnloadZone::nodeDescription() const {
    return "Manually unload a zone. Zones should typically be loaded/unloaded through transitions, so use this with "
           "caution.";
}

DESCRIBE(BeginScenesInZone) {}

// Takes the scene list once, before the wait, and begins exactly the scenes it waited for, even if
// the zone's own list changes meanwhile.
Routine BeginScenesInZone::IEExecute(Shared<Execution>, Ref<Zone> zone) {
    if (CheckInputForNull(zone))
        co_return;
    const std::vector<Scene> scenes = zone->GetScenes();
    co_yield Until([scenes] { return !registry() || registry()->AreScenesReadyToBegin(scenes); });
    // The wait also ends when there is no registry, so it is fetched and tested again here. In
    // that case no scene is begun.
    if (const Ref<BWBehaviourRegistry> behaviours = registry())
        behaviours->BeginScenes(scenes);
}

DESCRIBE(EndScenesInSZone) {}

// Runs to its end in one call, with no readiness wait, in contrast to BeginScenesInZone. A null
// zone ends nothing.
void EndScenesInSZone::Execute(Execution*, Ref<Zone> zone) {
    if (!CheckInputForNull(zone))
        registry()->EndScenes(zone->GetScenes());
}

DESCRIBE(IsZoneLoaded) {}

bool IsZoneLoaded::Execute(Execution&, Ref<Zone> zone) {
    return zoneService()->IsZoneLoaded(zone);
}

std::string_view IsZoneLoaded::nodeDescription() const {
    return "Check whether or not a particular zone is loaded.";
}

DESCRIBE(DebugLoadZone) {
    type.Attribute(DepreciatedNodeAttribute{}).Attribute(HideNodeInMenu{});
}

// Does nothing if the service counts even one zone, whichever zone that is. With a count of 0 it
// logs a warning and then requests the load.
void DebugLoadZone::Execute(Execution*, Ref<Zone> zone) {
    const Ref<IZoneService> service = zoneService();
    if (service->loadedZoneCount() != 0)
        return;
    Log::Warning(Format("<color=grey>{0}:</color> Zone {1} was loaded using a debug node. This should only happen "
                        "during development",
                        runtimeType().name(), zone->name()));
    // The callback is left empty, so this node gets no notice when the load has finished.
    service->LoadZone(zone, {});
}

std::string_view DebugLoadZone::nodeDescription() const {
    return "Checks to see if there is no zone loaded and, if this is the case, will load the specified zone.";
}

DESCRIBE(TransitionToZone) {
    type.Attribute(DepreciatedNodeAttribute{"Zone transitions are no longer handled through the Zone Service."})
        .Attribute(HideNodeInMenu{});
}

// The base class registers its own ports first, and the two named outputs are added to them.
void TransitionToZone::RegisterPortsInternal(IBrindleScriptNode& node) {
    IEExecutionAction::RegisterPortsInternal(node);
    node.AddExecutionOutput("Success", false);
    node.AddExecutionOutput("Failure", false);
}

Routine TransitionToZone::IEExecute(Shared<Execution>) {
    // This statement is what makes the function a coroutine. Without it, a function that must
    // return a Routine would end without returning one.
    co_return;
}

std::string_view TransitionToZone::nodeDescription() const {
    return "Transitions between zones according to the behavior within the specified Zone Transition behaviour. "
           "Execution will continue when the transition has completely finished.";
}

DESCRIBE(IsTransitioning) {
    type.Attribute(DepreciatedNodeAttribute{"Transitions are no longer handled through the Zone Service."})
        .Attribute(HideNodeInMenu{});
}

std::string_view IsTransitioning::nodeDescription() const {
    return "Check whether or not a zone transition is happening.";
}

DESCRIBE(SetProgressState) {
    type.Attribute(TimelineNodeAttribute{});
}

// The reference carries both the map and the target state, so it is handed to the manager whole.
void SetProgressState::Execute(Execution*, ProgressStateReference progressStateReference) {
    if (!progressStateReference.isLinked())
        return;
    // Both the locator and the manager may be absent. The state change is then skipped silently,
    // with no log entry.
    const Ref<ManagerLocator> managers = Game::instance()->managers();
    if (const Ref<ProgressManager> manager = managers ? managers->GetManager<ProgressManager>() : nullptr)
        manager->SetState(progressStateReference);
}

std::string_view SetProgressState::nodeDescription() const {
    return "Sets the Progress Map to the provided Progress State.";
}

DESCRIBE(CheckProgressState) {
    // The attribute names the replacement type, CheckProgressStateComputeNode, beside the message.
    type.Attribute(
            DepreciatedNodeAttribute{"Please use the compute node version.", &TypeOf<CheckProgressStateComputeNode>()})
        .Attribute(HideNodeInMenu{});
}

// Goes through the same helper as the compute version, so both give the same answer for the same
// reference, condition and moment.
bool CheckProgressState::Execute(Execution&, ProgressStateReference progressStateReference,
                                 ProgressStateConditionType conditionType) {
    return Check(progressStateReference, conditionType);
}

std::string_view CheckProgressState::nodeDescription() const {
    return "Checks if the state of the provided progress map matches the provided condition. The return value will be "
           "true if the condition is satisfied, and false otherwise.";
}

DESCRIBE(CheckProgressStateComputeNode) {}

bool CheckProgressStateComputeNode::Execute(Execution&, ProgressStateReference progressStateReference,
                                            ProgressStateConditionType conditionType) {
    return Check(progressStateReference, conditionType);
}

std::string_view CheckProgressStateComputeNode::nodeDescription() const {
    return "Checks if the state of the provided progress map matches the provided condition. The return value will be "
           "true if the condition is satisfied, and false otherwise.";
}

DESCRIBE(GetContextualProgressStateReference) {}

// A null component gives a default reference, which is unlinked. Passed on to SetProgressState, it
// changes nothing.
ProgressStateReference
GetContextualProgressStateReference::Execute(Execution&,
                                             Ref<ContextualProgressStateReference> contextualStateReference) {
    return contextualStateReference ? contextualStateReference->value() : ProgressStateReference();
}

std::string_view GetContextualProgressStateReference::nodeDescription() const {
    return "Gets the contextual progress state reference. Use this node to retreive a progress state reference from "
           "scene context so that the Brindle Script can be reused for multiple situations.";
}

} // namespace BrindleTools
