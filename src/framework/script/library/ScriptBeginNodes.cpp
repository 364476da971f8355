/*
 * Script nodes that start another script, directly through the service or through a player, and
 * differ in how long they stay with it. The older ones move on at once or loop until a callback
 * takes the begun id out of a set or pair map; the two v2 nodes record how the begun execution
 * ended and fire the matching output port. Ids tie the parts together: Begin returns the begun id,
 * the coroutine files it, callbacks write by begun id, and InterruptExecution and OnStopInternal
 * look it up by the calling id. The coroutines poll this shared node state once a frame.
 */
#include "framework/script/library/ScriptBeginNodes.h"

#include "framework/core/NodeAttributes.h"
#include "framework/script/BrindleScriptPlayer.h"

namespace BrindleTools {
namespace {

constexpr const char* kUseNewBegin = "Please use the new Begin node.";
// Passed by the nodes that begin a script through the service but have no channel input of their
// own.
const BrindleScriptChannelReference kDefaultChannel = BrindleScriptChannelReference::Create(0);

// Looked up at each call and dereferenced unchecked, so a current service must exist whenever one
// of these nodes runs.
BrindleScriptService& ScriptService() {
    return *BrindleScriptService::current();
}

/// The script asset that holds the node, or null.
BrindleScript* HolderOf(const Ref<IBrindleScriptNode>& node) {
    // A parent of another type gives null as well, because a pointer dynamic_cast fails that way.
    return node ? dynamic_cast<BrindleScript*>(node->parent().Get()) : nullptr;
}

// Lets the warnings be formatted without a check of their own: a null script gives an empty name.
std::string NameOf(const BrindleScript* script) {
    return script ? script->name() : "";
}

// Falls back to the invalid id when the arguments carry no execution. Erasing that id from a wait
// set or pair map changes nothing, because begun ids are stored there only when valid.
BTID IdOf(const BrindleScriptEventArgs& args) {
    return args.execution() ? args.execution()->id() : BTID::invalid;
}

// Needs only the begun script's name, so the caller can read it before Begin and nothing here
// touches that script again.
void WarnOfRefusedBegin(const Ref<IBrindleScriptNode>& node, std::string_view begunName) {
    BrindleScript* holder = HolderOf(node);
    Log::Warning(Format("Could not start Brindle Script \"{0}\" from Brindle Script {1}.", begunName, NameOf(holder)),
                 holder);
}

// Serves a player input that is null from the start as well as a player found gone after a refused
// Begin; neither case has a script name to report.
void WarnOfMissingPlayer(const Ref<IBrindleScriptNode>& node) {
    BrindleScript* holder = HolderOf(node);
    Log::Warning(Format("Could not start null Brindle Script from Brindle Script {0}.", NameOf(holder)), holder);
}

// Picks by priority, since the outcomes sit in three independent sets and one id can be in more
// than one: a stop beats an interruption, which beats completion. An id marked interrupted and
// later stopped leads to onStop. Completion is the fallback and is not tested, so call this only
// once HasEnded is true.
Ref<ExecutionOutputPort> OutcomePort(const BegunOutcomes& outcomes, BTID other, const Ref<ExecutionOutputPort>& onStop,
                                     const Ref<ExecutionOutputPort>& onInterrupt,
                                     const Ref<ExecutionOutputPort>& onComplete) {
    if (outcomes.WasStopped(other))
        return onStop;
    return outcomes.WasInterrupted(other) ? onInterrupt : onComplete;
}

} // namespace

DESCRIBE(BeginBrindleScript) {
    type.Attribute(TimelineNodeAttribute{})
        .Attribute(DepreciatedNodeAttribute{kUseNewBegin, &TypeOf<BeginBrindleScript_v2>()})
        .Attribute(HideNodeInMenu{});
}

// The id that Begin returns is dropped, since this node neither waits for the begun execution nor
// passes an interruption on to it.
void BeginBrindleScript::Execute(Execution*, Ref<BrindleScript> brindleScript) {
    if (brindleScript)
        ScriptService().Begin(brindleScript.Get(), kDefaultChannel);
}

std::string_view BeginBrindleScript::nodeDescription() const {
    return "Starts a BrindleScript without any context.";
}

DESCRIBE(BeginBrindleScriptPlayer) {
    type.Attribute(TimelineNodeAttribute{})
        .Attribute(DepreciatedNodeAttribute{kUseNewBegin, &TypeOf<BeginBrindleScriptPlayer_v2>()})
        .Attribute(HideNodeInMenu{});
}

void BeginBrindleScriptPlayer::Execute(Execution*, Ref<BrindleScriptPlayer> brindleScriptPlayer) {
    if (brindleScriptPlayer)
        brindleScriptPlayer->Begin();
}

std::string_view BeginBrindleScriptPlayer::nodeDescription() const {
    return "Starts a BrindleScriptPlayer, using the context for that particular player.";
}

DESCRIBE(BeginBrindleScriptAndWait) {
    type.Attribute(DepreciatedNodeAttribute{"Use the new Begin node.", &TypeOf<BeginBrindleScript_v2>()})
        .Attribute(HideNodeInMenu{});
}

// Yields once a frame while the begun id is in _otherScripts, from which OnOtherEnded removes it.
// A refused Begin returns an invalid id that is not inserted, so the loop ends at its first test.
Routine BeginBrindleScriptAndWait::IEExecute(Shared<Execution>, Ref<BrindleScript> brindleScript) {
    if (!brindleScript)
        co_return;
    // One handler serves both ends, because the wait needs to know that the execution is over, not
    // how.
    const BrindleScriptCallbackInfo::Callback ended{this, &BeginBrindleScriptAndWait::OnOtherEnded};
    const BTID other = ScriptService().Begin(brindleScript.Get(), kDefaultChannel, {}, nullptr,
                                             {.onStop = ended, .onComplete = ended});
    if (other.isValid())
        _otherScripts.insert(other);
    while (_otherScripts.contains(other))
        co_yield NextFrame{};
}

// Erasing by id lets several calls of this node wait side by side: each loop tests only the id
// that its own Begin returned.
void BeginBrindleScriptAndWait::OnOtherEnded(Object*, const BrindleScriptEventArgs& args) {
    _otherScripts.erase(IdOf(args));
}

std::string_view BeginBrindleScriptAndWait::nodeDescription() const {
    return "Begins a BrindleScript (without context) and then waits for the line of execution to complete.";
}

DESCRIBE(BeginBrindleScriptPlayerAndWait) {
    type.Attribute(DepreciatedNodeAttribute{"Use the new Begin node.", &TypeOf<BeginBrindleScriptPlayer_v2>()})
        .Attribute(HideNodeInMenu{});
}

Routine BeginBrindleScriptPlayerAndWait::IEExecute(Shared<Execution>, Ref<BrindleScriptPlayer> brindleScriptPlayer) {
    // Turned away before subscribing, so this early return leaves no handlers on the player.
    if (!brindleScriptPlayer || !brindleScriptPlayer->brindleScript())
        co_return;
    // These events belong to the player and not to one Begin, so they can report executions begun
    // elsewhere. Erasing an id that the set does not hold changes nothing.
    brindleScriptPlayer->onStop.Add(this, &BeginBrindleScriptPlayerAndWait::OnOtherEnded);
    brindleScriptPlayer->onComplete.Add(this, &BeginBrindleScriptPlayerAndWait::OnOtherEnded);
    const BTID other = brindleScriptPlayer->Begin();
    if (other.isValid())
        _otherScripts.insert(other);
    while (_otherScripts.contains(other))
        co_yield NextFrame{};
    // Tested again because frames have passed since the first check and the player may no longer
    // be there.
    if (brindleScriptPlayer) {
        brindleScriptPlayer->onStop.Remove(this, &BeginBrindleScriptPlayerAndWait::OnOtherEnded);
        brindleScriptPlayer->onComplete.Remove(this, &BeginBrindleScriptPlayerAndWait::OnOtherEnded);
    }
}

std::string_view BeginBrindleScriptPlayerAndWait::nodeDescription() const {
    return "Begins a BrindleScriptPlayer (with context) and then waits for the line of execution to complete.";
}

// Both maps are written together: OtherOf reads the first to pass an interruption on, and HasOther
// reads the second to keep the wait going. A source has one begun id at a time, so a later Add
// replaces what OtherOf returns for it.
void ExecutionPairs::Add(BTID source, BTID other) {
    _sourceToRunningExecutions[source] = other;
    _runningToSourceExecutions[other] = source;
}

void ExecutionPairs::RemoveWithOther(BTID other) {
    const BTID* source = _runningToSourceExecutions.TryGet(other);
    if (!source)
        return;
    // The source pointer points into the second map, so that map's entry has to go last. After
    // Add(7, 12), RemoveWithOther(12) finds 7, erases 7 from the first map and then 12 from the
    // second.
    _sourceToRunningExecutions.erase(*source);
    _runningToSourceExecutions.erase(other);
}

DESCRIBE(BeginBrindleScriptAsIdle) {
    type.Attribute(DepreciatedNodeAttribute{kUseNewBegin, &TypeOf<BeginBrindleScript_v2>()})
        .Attribute(HideNodeInMenu{});
}

Routine BeginBrindleScriptAsIdle::IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript) {
    if (!brindleScript)
        co_return;
    // Removing the pair does two things: HasOther turns false, which ends the wait, and OtherOf
    // returns the invalid id, so a later interruption finds nothing to stop.
    const auto ended = Bind(
        this, [this](Object*, const BrindleScriptEventArgs& args) { _runningExecutions.RemoveWithOther(IdOf(args)); });
    const BTID other = ScriptService().Begin(brindleScript.Get(), kDefaultChannel, {}, nullptr,
                                             {.onStop = ended, .onComplete = ended});
    // Without a calling execution there is no key to file the pair under; the loop then ends at
    // its first test and the node does not wait.
    if (other.isValid() && execution)
        _runningExecutions.Add(execution->id(), other);
    while (_runningExecutions.HasOther(other))
        co_yield NextFrame{};
}

void BeginBrindleScriptAsIdle::InterruptExecution(Execution& execution, bool immediate) {
    const BTID other = _runningExecutions.OtherOf(execution.id());
    if (!other.isValid())
        return;
    if (!immediate) {
        Log::Warning("BeginBrindleScriptAsIdle node will always peform an immediate interrupt. It is being interrupt "
                     "with 'immediate = false', but this will be ignored.");
    }
    // A stop and not an interruption, because only stop and completion have a callback here:
    // onStop removes the pair and lets IEExecute finish.
    ScriptService().Stop(other, true);
}

std::string_view BeginBrindleScriptAsIdle::nodeDescription() const {
    return "Starts a BrindleScript without any context, and interrupts it if the node is interrupted";
}

DESCRIBE(BeginBrindleScriptPlayerAsIdle) {
    type.Attribute(DepreciatedNodeAttribute{kUseNewBegin, &TypeOf<BeginBrindleScriptPlayer_v2>()})
        .Attribute(HideNodeInMenu{});
}

Routine BeginBrindleScriptPlayerAsIdle::IEExecute(Shared<Execution> execution,
                                                  Ref<BrindleScriptPlayer> brindleScriptPlayer) {
    if (!brindleScriptPlayer || !brindleScriptPlayer->brindleScript())
        co_return;
    const auto ended = Bind(
        this, [this](Object*, const BrindleScriptEventArgs& args) { _runningExecutions.RemoveWithOther(IdOf(args)); });
    // The callbacks go in with this one Begin instead of being added to the player's events, so
    // there is nothing to unsubscribe afterwards.
    const BTID other = brindleScriptPlayer->Begin({}, {}, nullptr, {.onStop = ended, .onComplete = ended});
    if (other.isValid() && execution)
        _runningExecutions.Add(execution->id(), other);
    while (_runningExecutions.HasOther(other)) {
        // Its interruption left the begun execution interrupted, which nothing here would ever end.
        if (IsInterrupted(execution, _node) &&
            ScriptService().GetExecutionState(other) == ExecutionState::Interrupted) {
            // Removed by hand, since neither onStop nor onComplete has done it. Both tests above
            // must hold: if only the begun execution is interrupted, it may still be resumed, and
            // the wait goes on.
            _runningExecutions.RemoveWithOther(other);
            break;
        }
        co_yield NextFrame{};
    }
}

// Passes `immediate` on, unlike BeginBrindleScriptAsIdle. An interruption has no callback here, so
// the loop in IEExecute looks for the Interrupted state itself.
void BeginBrindleScriptPlayerAsIdle::InterruptExecution(Execution& execution, bool immediate) {
    const BTID other = _runningExecutions.OtherOf(execution.id());
    if (other.isValid())
        ScriptService().Interrupt(other, immediate);
}

std::string_view BeginBrindleScriptPlayerAsIdle::nodeDescription() const {
    return "Starts a BrindleScript without any context, and interrupts it if the node is interrupted";
}

// Files the call under both ids. It has to follow a valid Begin and come before the wait, because
// InterruptExecution and OnStopInternal do nothing until OtherOf finds this entry.
void BegunOutcomes::Record(BTID source, BTID other, bool forwardInterruptAndStop) {
    _sourceToOtherExecutions[source] = other;
    _sourceToInterrupt[source] = forwardInterruptAndStop;
    _otherToSourceExecutions[other] = source;
}

// Once the links are gone, OtherOf returns the invalid id for that caller, so a late interruption
// or stop is ignored. The outcome sets are left alone, and HasEnded stays true.
void BegunOutcomes::RemoveExecutionIdsWithOtherExecutionId(BTID other) {
    const BTID* source = _otherToSourceExecutions.TryGet(other);
    if (!source)
        return;
    // The reverse entry is erased last, because the source pointer points into it.
    _sourceToOtherExecutions.erase(*source);
    _sourceToInterrupt.erase(*source);
    _otherToSourceExecutions.erase(other);
}

// An interruption counts as an end here, unlike in the older waiting nodes. Ids enter the sets
// from the callbacks, or from InterruptExecution and OnStopInternal when signals are not
// forwarded.
bool BegunOutcomes::HasEnded(BTID other) const {
    return _otherStoppedExecutions.contains(other) || _otherInterruptedExecutions.contains(other) ||
           _otherCompletedExecutions.contains(other);
}

namespace {

// Shared by both v2 nodes, so the wording has to fit the script and the player variant.
std::string_view DescriptionOfV2() {
    return "Starts a BrindleScript without any context. Use the output ports to change execution flow based on whether "
           "or not the target Brindle Script completes normally, is interrupted, or is stopped. The \"Any\" port will "
           "always execute once the script has finished no matter the way it is completed. The boolean parameter "
           "\"forwardInterruptAndStop\" determines whether or not the Stop and Interrupt signals are forwarded to the "
           "target Brindle Script.";
}

} // namespace

DESCRIBE(BeginBrindleScript_v2) {
    type.Attribute(TimelineNodeAttribute{});
}

// Must have run before IEExecute, which uses one of these three ports without a null check.
void BeginBrindleScript_v2::RegisterPortsInternal(IBrindleScriptNode& node) {
    IEExecutionAction::RegisterPortsInternal(node);
    _onInterruptOutputPort = node.AddExecutionOutput("On Interrupt");
    _onStopOutputPort = node.AddExecutionOutput("On Stop");
    _onCompleteOutputPort = node.AddExecutionOutput("On Complete");
}

Routine BeginBrindleScript_v2::IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript,
                                         BrindleScriptChannelReference channel, bool forwardInterruptAndStop) {
    if (!brindleScript)
        co_return;
    // Each handler only adds the reported id to a set. The coroutine acts on it at its next pass,
    // so the output port fires from there and not from inside a callback.
    BrindleScriptCallbackInfo callbacks;
    callbacks.onInterrupt =
        Bind(this, [this](Object*, const BrindleScriptEventArgs& args) { _outcomes.MarkInterrupted(IdOf(args)); });
    callbacks.onStop =
        Bind(this, [this](Object*, const BrindleScriptEventArgs& args) { _outcomes.MarkStopped(IdOf(args)); });
    callbacks.onComplete =
        Bind(this, [this](Object*, const BrindleScriptEventArgs& args) { _outcomes.MarkCompleted(IdOf(args)); });
    // Copied before Begin, so that the refusal warning need not touch the script after that call.
    const std::string begunName = brindleScript->name();
    const BTID other = ScriptService().Begin(brindleScript.Get(), channel, {}, nullptr, callbacks);
    if (!other.isValid()) {
        WarnOfRefusedBegin(_node, begunName);
        co_return;
    }
    // The wait works without a calling execution too, as HasEnded goes by the begun id; only the
    // lookup for interruption and stop then has no entry.
    if (execution)
        _outcomes.Record(execution->id(), other, forwardInterruptAndStop);
    while (!_outcomes.HasEnded(other))
        co_yield NextFrame{};
    // The caller may have been halted while it waited, and its flow must not go on then. This
    // matters most when InterruptExecution ended the wait itself by marking the id.
    if (execution && execution->executionState() == ExecutionState::Running && !execution->IsNodeInterrupted(_node))
        OutcomePort(_outcomes, other, _onStopOutputPort, _onInterruptOutputPort, _onCompleteOutputPort)
            ->ExecuteNext(*execution);
    _outcomes.RemoveExecutionIdsWithOtherExecutionId(other);
}

// With forwarding, the wait ends when the begun execution reports back through onInterrupt.
// Without it, the begun execution is left to run, and marking its id here is what releases the
// coroutine.
void BeginBrindleScript_v2::InterruptExecution(Execution& execution, bool immediate) {
    const BTID other = _outcomes.OtherOf(execution.id());
    if (!other.isValid())
        return;
    if (_outcomes.Forwards(execution.id()))
        ScriptService().Interrupt(other, immediate);
    else
        _outcomes.MarkInterrupted(other);
}

// The arguments name the calling execution here, whereas in the callbacks of IEExecute the same
// type names the begun one. Otherwise the choice is the one made in InterruptExecution.
void BeginBrindleScript_v2::OnStopInternal(const BrindleScriptEventArgs& args) {
    const BTID source = IdOf(args);
    const BTID other = _outcomes.OtherOf(source);
    if (!other.isValid())
        return;
    if (_outcomes.Forwards(source))
        ScriptService().Stop(other, args.immediateInterrupt());
    else
        _outcomes.MarkStopped(other);
}

std::string_view BeginBrindleScript_v2::nodeDescription() const {
    return DescriptionOfV2();
}

DESCRIBE(BeginBrindleScriptPlayer_v2) {
    type.Attribute(TimelineNodeAttribute{});
}

void BeginBrindleScriptPlayer_v2::RegisterPortsInternal(IBrindleScriptNode& node) {
    IEExecutionAction::RegisterPortsInternal(node);
    _onInterruptOutputPort = node.AddExecutionOutput("On Interrupt");
    _onStopOutputPort = node.AddExecutionOutput("On Stop");
    _onCompleteOutputPort = node.AddExecutionOutput("On Complete");
}

Routine BeginBrindleScriptPlayer_v2::IEExecute(Shared<Execution> execution,
                                               Ref<BrindleScriptPlayer> brindleScriptPlayer,
                                               bool forwardInterruptAndStop) {
    if (!brindleScriptPlayer) {
        WarnOfMissingPlayer(_node);
        co_return;
    }
    // Kept in named variables because unsubscribe has to hand Remove the same actions that were
    // added.
    const Action<BTID> onStop = Bind(this, [this](BTID id) { _outcomes.MarkStopped(id); });
    const Action<BTID> onInterrupt = Bind(this, [this](BTID id) { _outcomes.MarkInterrupted(id); });
    const Action<BTID> onComplete = Bind(this, [this](BTID id) { _outcomes.MarkCompleted(id); });
    // Captures by reference, which holds across the yields because the locals live in the
    // coroutine frame and only this coroutine calls it. The null test covers a player that went
    // away in the meantime.
    const auto unsubscribe = [&] {
        if (!brindleScriptPlayer)
            return;
        brindleScriptPlayer->onStop.Remove(onStop);
        brindleScriptPlayer->onInterrupt.Remove(onInterrupt);
        brindleScriptPlayer->onComplete.Remove(onComplete);
    };
    // Added before Begin, so an outcome reported during that call is already in its set and
    // HasEnded ends the wait at the first test.
    brindleScriptPlayer->onStop.Add(onStop);
    brindleScriptPlayer->onInterrupt.Add(onInterrupt);
    brindleScriptPlayer->onComplete.Add(onComplete);

    const BTID other = brindleScriptPlayer->Begin();
    if (!other.isValid()) {
        unsubscribe();
        if (!brindleScriptPlayer)
            WarnOfMissingPlayer(_node);
        else
            WarnOfRefusedBegin(_node, NameOf(brindleScriptPlayer->brindleScript().Get()));
        co_return;
    }
    if (execution) {
        _outcomes.Record(execution->id(), other, forwardInterruptAndStop);
        // InterruptExecution and OnStopInternal receive only the calling execution, so the player
        // is kept under its id for them.
        _sourceToOtherScripts[execution->id()] = brindleScriptPlayer;
    }
    while (!_outcomes.HasEnded(other))
        co_yield NextFrame{};
    // Done before the port fires, so this call no longer listens while the following nodes run.
    unsubscribe();
    if (execution && execution->executionState() == ExecutionState::Running && !execution->IsNodeInterrupted(_node))
        OutcomePort(_outcomes, other, _onStopOutputPort, _onInterruptOutputPort, _onCompleteOutputPort)
            ->ExecuteNext(*execution);
    _outcomes.RemoveExecutionIdsWithOtherExecutionId(other);
    // Undoes the entry made after Begin; otherwise the map would keep a reference to the player
    // for each past caller.
    if (execution)
        _sourceToOtherScripts.erase(execution->id());
}

// As in BeginBrindleScript_v2, but forwarded through the player that began the execution. An
// unknown caller gives a null player, and nothing is forwarded.
void BeginBrindleScriptPlayer_v2::InterruptExecution(Execution& execution, bool immediate) {
    const BTID other = _outcomes.OtherOf(execution.id());
    if (!other.isValid())
        return;
    if (!_outcomes.Forwards(execution.id())) {
        _outcomes.MarkInterrupted(other);
    } else if (const Ref<BrindleScriptPlayer> player = _sourceToOtherScripts.GetOr(execution.id())) {
        player->Interrupt(other, immediate);
    }
}

void BeginBrindleScriptPlayer_v2::OnStopInternal(const BrindleScriptEventArgs& args) {
    const BTID source = IdOf(args);
    const BTID other = _outcomes.OtherOf(source);
    if (!other.isValid())
        return;
    if (!_outcomes.Forwards(source)) {
        _outcomes.MarkStopped(other);
    } else if (const Ref<BrindleScriptPlayer> player = _sourceToOtherScripts.GetOr(source)) {
        player->Stop(other, args.immediateInterrupt());
    }
}

std::string_view BeginBrindleScriptPlayer_v2::nodeDescription() const {
    return DescriptionOfV2();
}

} // namespace BrindleTools
