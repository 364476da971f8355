/*
 * Runs a script on behalf of a scene object. Begin decides whether a start is admitted, then gives
 * the script, its channel and its context to the script service, with callbacks that do the
 * player's bookkeeping ahead of the caller's listeners. Those callbacks maintain
 * _runningExecutions, which the calls that act on all executions go through. Trigger events arrive
 * at Run, which also asks the conditions, while a direct Begin does not. Enabling connects the
 * player to the services and events, and disabling stops its executions and disconnects it.
 */
#include "framework/script/BrindleScriptPlayer.h"

#include "engine/assets/ReadValue.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/BrindleScriptRunConditions.h"
#include "framework/scene/LogicConditions.h"
#include "framework/scene/VariableConditions.h"
#include "framework/script/BrindleScriptChannelConditions.h"
#include "framework/script/BrindleScriptSelector.h"
#include "framework/state/ProgressStateCondition.h"

namespace BrindleTools {
namespace {

using Callback = BrindleScriptCallbackInfo::Callback;

// The first callback is called unchecked and so must be set, while the second may be empty. The
// first runs first, so that the player's list is up to date by the time the caller's listener
// looks at it. Both are held by value, as they outlive this call.
Callback Combine(Callback first, Callback second) {
    if (!second)
        return first;
    return [first, second](Object* sender, const BrindleScriptEventArgs& args) {
        first(sender, args);
        second(sender, args);
    };
}

// Needs a player with a script, since the slots come from it.
void SyncWithSlots(BrindleScriptPlayer& player) {
    player.sceneContext()->SyncCallingPattern("BrindleScriptPlayer - " + player.sceneObject().name(), player,
                                              player.asset()->objectSlots());
}

// The slot decides which type the value is read as. The context must already be matched with the
// script's slots, because the entry for the id is used without a check.
void ReadBinding(BrindleScriptPlayer& player, const Json::Member& binding, FieldReader& reader) {
    const BTID id = BTID::FromHashString(binding.name);
    const SceneObjectSlot* slot = player.asset()->GetObjectSlot(id);
    if (!slot)
        reader.Fail(Format("{0} has no slot \"{1}\"", player.asset(), binding.name));
    Value bound;
    ReadValueAs(slot->objectType(), binding.value, bound, reader);
    player.sceneContext()->GetContextFor(id)->obj = bound.object();
}

/// Beside its fields a player may have "bindings": an object for each of its script's named slots.
void ReadPlayer(BrindleScriptPlayer& player, const Json& json, FieldReader& reader) {
    // Works on a copy, from which the bindings are removed, so that ReadFields does not meet a key
    // that is no field.
    Json fields = json;
    const Json bindings = fields.Take({"bindings"})["bindings"];
    reader.ReadFields(fields, player);
    if (bindings.isNull())
        return;
    // The bindings wait because they depend on the script and its slots, which need not be there
    // while the fields are being read. The closure copies the bindings but keeps the address of
    // the player, which must not move until then.
    reader.Later([&player, &reader, bindings] {
        if (!player.asset())
            reader.Fail("a player without a script has no slots to bind");
        SyncWithSlots(player);
        for (const Json::Member& binding : bindings.AsObject())
            reader.Within("bindings." + binding.name, [&] { ReadBinding(player, binding, reader); });
    });
}

/// Loads the scripts that are bound in a context, and those of its selectors.
Routine IEDeserializeBoundScripts(Shared<SceneContext> context) {
    // Goes by index and asks for the size each time, since the list may change while the coroutine
    // is suspended. Objects that are neither a script nor a selector are passed over.
    for (std::size_t i = 0; i < context->contextObjects().size(); ++i) {
        const Ref<Object> bound = context->contextObjects()[i]->obj;
        if (auto* script = bound.As<BrindleScript>())
            co_yield AsyncHelper::StartBWCoroutine(script->IEDeserialize(), CoroutineType::Gameplay);
        else if (auto* selector = bound.As<BrindleScriptSelector>())
            co_yield AsyncHelper::StartBWCoroutine(selector->IEInitialize(), CoroutineType::Gameplay);
    }
}

} // namespace

DESCRIBE_ENUM(BrindleScriptPlayerTriggerType, Always, WhenIdle, OncePerSceneLoad);
DESCRIBE_ENUM(BrindleScriptDeserializationStrategy, SingleThreaded, MultiThreaded);

DESCRIBE(BrindleScriptPlayer) {
    type.Attribute(ShortForm(&ReadPlayer));
    type.Attribute(WidgetAttribute("Brindle Scripts", "{name}"));
    type.Field("_channel", &BrindleScriptPlayer::_channel)
        .Field("_eventsToFireOnBegin", &BrindleScriptPlayer::_eventsToFireOnBegin)
        .Field("_eventsToFireOnStop", &BrindleScriptPlayer::_eventsToFireOnStop)
        .Field("_eventsToFireOnComplete", &BrindleScriptPlayer::_eventsToFireOnComplete)
        .Field("_runCondition", &BrindleScriptPlayer::_runCondition)
        .Field("_triggerEvents", &BrindleScriptPlayer::_triggerEvents)
        .Field("_condition", &BrindleScriptPlayer::_condition)
        .Field("_triggerType", &BrindleScriptPlayer::_triggerType)
        .With(WidgetLabelAttribute("Trigger Type", 0))
        .Field("_isTrackedScript", &BrindleScriptPlayer::_isTrackedScript)
        .With(WidgetLabelAttribute("Is Tracked", 0))
        .Field("_deserializationStrategy", &BrindleScriptPlayer::_deserializationStrategy);
    type.Method("BeginDebug", &BrindleScriptPlayer::BeginDebug).With(MenuButton("Brindle Scripts/{name}", "Run"));
    type.Property("isRunning", &BrindleScriptPlayer::isRunning).With(WidgetLabelAttribute("Is Running", 0));
}

BrindleScriptPlayer::HierarchyIcons BrindleScriptPlayer::hierarchyIcons;

// Created here so that conditions can be received, and evaluated, without a test for null.
BrindleScriptPlayer::BrindleScriptPlayer() : _inheritedCondition(MakeShared<AndCondition>()) {}

// Uses the player's own context, with no entry node and no listeners from the caller.
BTID BrindleScriptPlayer::Begin(std::string_view bookmarkName) {
    return Begin(_sceneContext, bookmarkName, nullptr, {});
}

BTID BrindleScriptPlayer::Begin(const Shared<SceneContext>& sceneContext, std::string_view bookmarkName,
                                InternalNode* entryNode, const BrindleScriptCallbackInfo& callbackInfo) {
    if (!AdmitsBegin())
        return BTID::invalid;
    // Set before the service is called, so that a second Begin made by a listener during the start
    // already counts as a repeat. It stays set even if the service gives no valid id.
    _hasRunSinceSceneStartup = true;

    BrindleScriptCallbackInfo callbacks = callbackInfo;
    // Just these three are wrapped, because they change the list of running executions.
    // onInterrupt and onResume go to the service as the caller gave them.
    callbacks.onBegin = Combine({this, &BrindleScriptPlayer::OnBegin}, callbackInfo.onBegin);
    callbacks.onStop = Combine({this, &BrindleScriptPlayer::OnStop}, callbackInfo.onStop);
    callbacks.onComplete = Combine({this, &BrindleScriptPlayer::OnComplete}, callbackInfo.onComplete);
    // A bookmark takes precedence: when one is named, entryNode is not used.
    const BTID executionId =
        bookmarkName.empty()
            ? service()->Begin(_asset.Get(), _channel, sceneContext, entryNode, callbacks)
            : service()->BeginFromBookmark(_asset.Get(), bookmarkName, _channel, sceneContext, callbacks);
    if (!executionId.isValid())
        _log->LogError("Could not begin because the BrindleScript returned a null execution id.");
    return executionId;
}

// Listener for the trigger events. Unmet conditions end it silently.
void BrindleScriptPlayer::Run(Object*, const GameEventArgs&) {
    if (areConditionsSatisfied())
        Begin();
}

// Listeners hear of it only when the service reports success. The id stays in _runningExecutions,
// which is how ResumeAllFromInterrupt finds it again.
void BrindleScriptPlayer::Interrupt(BTID executionId, bool immediate) {
    if (service()->Interrupt(executionId, immediate))
        ActionHelper::FireAction(onInterrupt, executionId);
}

void BrindleScriptPlayer::InterruptAll(bool immediate) {
    // Goes through a copy, as listeners may start or stop executions on the way.
    for (const BTID executionId : std::vector(_runningExecutions))
        Interrupt(executionId, immediate);
}

void BrindleScriptPlayer::ResumeFromInterrupt(BTID executionId) {
    if (service()->ResumeFromInterrupt(executionId, true))
        ActionHelper::FireAction(onResumeFromInterrupt, executionId);
}

void BrindleScriptPlayer::ResumeAllFromInterrupt() {
    for (const BTID executionId : std::vector(_runningExecutions))
        ResumeFromInterrupt(executionId);
}

void BrindleScriptPlayer::Stop(BTID executionId, bool immediate) {
    if (service()->Stop(executionId, immediate))
        ActionHelper::FireAction(onStop, executionId);
}

void BrindleScriptPlayer::StopAll(bool immediate) {
    // The copy is essential here, since each stop makes OnStop erase an id. With three running,
    // the list shrinks to two after the first stop, while the loop still reaches the other two.
    for (const BTID executionId : std::vector(_runningExecutions))
        Stop(executionId, immediate);
}

// Replaces what the vector held with one state for each running execution, in the order in which
// they began.
void BrindleScriptPlayer::GetThreadExecutionStates(std::vector<ExecutionState>& executionStates) const {
    executionStates.clear();
    for (const BTID executionId : _runningExecutions)
        executionStates.push_back(service()->GetExecutionState(executionId));
}

// Both the player's own condition and those it has received must hold. The received ones are not
// evaluated when its own fails.
bool BrindleScriptPlayer::areConditionsSatisfied() const {
    return ConditionExtensions::Evaluate(_condition, true) && _inheritedCondition->Evaluate();
}

void BrindleScriptPlayer::ReceiveProgressCondition(Shared<ProgressStateCondition> progressStateCondition) {
    ReceiveCondition(progressStateCondition);
}

void BrindleScriptPlayer::ReceiveCondition(Shared<Condition> condition) {
    _inheritedCondition->Add(std::move(condition));
}

// Lists the player's own conditions; those received through ReceiveCondition are not among them.
std::vector<Ref<Condition>> BrindleScriptPlayer::GetConditions() const {
    return _condition ? _condition->GetEnumerator() : std::vector<Ref<Condition>>();
}

// A running script decides the icon before the conditions are asked, so they are evaluated just
// for an idle player.
Ref<Texture> BrindleScriptPlayer::GetHierarchyIcon() const {
    if (!hasStartBeenCalled())
        return hierarchyIcons.editMode;
    if (isRunning())
        return hierarchyIcons.executing;
    return areConditionsSatisfied() ? hierarchyIcons.stopped : hierarchyIcons.stoppedConditions;
}

// Loads the script in one go for the single-threaded strategy. The other strategy waits for
// BWDelayedStart.
void BrindleScriptPlayer::DeserializeOnAwake() {
    if (_asset && _deserializationStrategy == BrindleScriptDeserializationStrategy::SingleThreaded)
        _asset->BeginSynchronousDeserialize();
}

void BrindleScriptPlayer::BWOnEnable() {
    // Has to come before the listening below, because upgrading an old run condition replaces
    // _triggerEvents.
    ValidateInternal();
    _brindleScriptService = BrindleScriptService::current();
    _debugService = RunningGame::FindService<IDebugService>();
    if (_debugService)
        _debugService->RegisterDebuggableObject(this);
    _triggerEvents.StartListeningToAllEvents({this, &BrindleScriptPlayer::Run});
}

// The script is loaded before the scripts bound in its context, and those bound in the player's
// context come last. The slots are then matched once more, with everything loaded.
Routine BrindleScriptPlayer::BWDelayedStart() {
    if (_asset && _deserializationStrategy == BrindleScriptDeserializationStrategy::MultiThreaded)
        co_yield AsyncHelper::StartBWCoroutine(_asset->IEDeserializeAsync(), CoroutineType::Gameplay);
    if (_asset)
        co_yield IEDeserializeBoundScripts(_asset->context());
    co_yield IEDeserializeBoundScripts(_sceneContext);
    ValidateInternal();
}

void BrindleScriptPlayer::BWOnDisable() {
    // As the program quits, the services may go first.
    if (service())
        StopAll(true);
    // Null when enabling found no debug service.
    if (_debugService)
        _debugService->UnregisterDebuggableObject(this);
    _triggerEvents.StopListeningToAllEvents({this, &BrindleScriptPlayer::Run});
}

void BrindleScriptPlayer::BWOnDestroy() {
    GraphPlayer::BWOnDestroy();
    // Drops the listeners of all seven events, so that none stays attached to a destroyed player.
    for (Event<BTID>* event :
         {&onBegin, &onPause, &onResumeFromPause, &onInterrupt, &onResumeFromInterrupt, &onStop, &onComplete})
        event->Clear();
    _triggerEvents.StopListeningToAllEvents({this, &BrindleScriptPlayer::Run});
}

void BrindleScriptPlayer::ValidateInternal() {
    // Upgrades only when the player has neither a condition nor trigger events, so that the old
    // settings do not overwrite newer ones.
    if (_runCondition && !_condition && _triggerEvents.gameEventReferences().empty())
        UpgradeRunCondition();
    // Without a script there are no slots, so what was bound before is cleared.
    if (_asset)
        SyncWithSlots(*this);
    else
        _sceneContext->Clear();
}

// A player that has not been enabled has stored no service and asks for the current one. The
// result can still be null, as at shutdown.
Ref<BrindleScriptService> BrindleScriptPlayer::service() const {
    return _brindleScriptService ? _brindleScriptService : BrindleScriptService::current();
}

void BrindleScriptPlayer::UpgradeRunCondition() {
    // Moving the old object out leaves the member empty, so the upgrade is done once. The local
    // keeps the object alive while its parts are read below.
    const Own<BrindleScriptRunConditions> old = std::move(_runCondition);
    _condition = Condition::UpgradeFromOldConditions(
        old->preConditions(), {old->channelConditions(), old->progressConditions(), old->variableConditions()});
    _triggerEvents = old->eventsToTriggerScript();
}

// The checks run in order and the first that fails decides. An inactive object and a service that
// is shutting down refuse without a warning; the other refusals give their reason.
bool BrindleScriptPlayer::AdmitsBegin() const {
    const auto refuse = [this](std::string_view reason) {
        // One that has never been active has no logger.
        if (_log)
            _log->LogWarning(Format("BrindleScriptPlayer {0} {1}", sceneObject().name(), reason));
        return false;
    };
    if (!_asset)
        return refuse("could not be played; it has no BrindleScript assigned.");
    if (!sceneObject().activeInHierarchy())
        return false;
    // What the end of a game sets off, such as a channel that its stops clear.
    if (const Ref<BrindleScriptService> scripts = service(); scripts && scripts->isShuttingDown())
        return false;
    if (_triggerType == BrindleScriptPlayerTriggerType::OncePerSceneLoad && _hasRunSinceSceneStartup)
        return refuse("has already run since a scene load.");
    // A tracked script is let through to the service even while it runs. With one execution
    // running and this trigger type, an untracked player refuses and a tracked one does not.
    if (_triggerType == BrindleScriptPlayerTriggerType::WhenIdle && isRunning() && !_isTrackedScript)
        return refuse("is not idle and could not be run.");
    return true;
}

// The id is recorded before anyone is told, so a listener that stops or interrupts everything
// reaches this execution too.
void BrindleScriptPlayer::OnBegin(Object*, const BrindleScriptEventArgs& args) {
    _triggerTimestamp = Time::time();
    _runningExecutions.push_back(args.execution()->id());
    ActionHelper::FireAction(onBegin, args.execution()->id());
    _eventsToFireOnBegin.FireAllEvents();
}

void BrindleScriptPlayer::OnStop(Object*, const BrindleScriptEventArgs& args) {
    // Nothing erased means that the id is not on the list, or no longer, so a repeated notice
    // fires no events. Erasing first lets listeners see the list without the ended execution.
    if (std::erase(_runningExecutions, args.execution()->id()) == 0)
        return;
    _eventsToFireOnStop.FireAllEvents();
    ActionHelper::FireAction(onStop, args.execution()->id());
}

// Works as OnStop does. The configured events go out before the listeners of onComplete, the
// reverse of the order in OnBegin.
void BrindleScriptPlayer::OnComplete(Object*, const BrindleScriptEventArgs& args) {
    if (std::erase(_runningExecutions, args.execution()->id()) == 0)
        return;
    _eventsToFireOnComplete.FireAllEvents();
    ActionHelper::FireAction(onComplete, args.execution()->id());
}

DESCRIBE(BrindleScriptPlayerRanCondition) {
    type.Field("_bwp", &BrindleScriptPlayerRanCondition::_bwp);
}

// Listens for the player's onBegin; without a player there is nothing to listen to.
void BrindleScriptPlayerRanCondition::SetupInternal() {
    if (_bwp)
        _bwp->onBegin.Add(this, &BrindleScriptPlayerRanCondition::BwpOnBegin);
}

// Has to name the same object and method as SetupInternal for the listener to be found. The player
// may be gone by now, hence the test.
void BrindleScriptPlayerRanCondition::TeardownInternal() {
    if (_bwp)
        _bwp->onBegin.Remove(this, &BrindleScriptPlayerRanCondition::BwpOnBegin);
}

} // namespace BrindleTools
