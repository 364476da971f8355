/*
 * Nodes that act on scripts, players and channels already in use: they interrupt, resume or stop
 * executions, clear bookmarks and answer queries. The plain ones hand a single request to the
 * service or the player and let the flow go on. The three interrupting coroutines make their
 * request first and then poll once a frame until their targets have reached the wanted state. Each
 * of them also gives up when its own calling execution is interrupted, since that execution may be
 * among the targets and cannot finish while it waits here. The pause nodes get only attributes and
 * descriptions.
 */
#include "framework/script/library/ScriptControlNodes.h"

#include "framework/core/NodeAttributes.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/script/BrindleScriptSelector.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr const char* kUseNewInterrupt = "Please use the new Interrupt, which adds coroutine functionality.";

/// What is left of pausing: nodes that old graphs still name.
template <class Node>
void MarkPauseAsGone(TypeBuilder<Node>& type) {
    // Shared by the six pause and resume-from-pause nodes so that they carry one message. No
    // replacement type is given, unlike for the old interrupt nodes further down.
    type.Attribute(DepreciatedNodeAttribute{"BrindleScript.Pause no longer exists (for now); node will do nothing."})
        .Attribute(HideNodeInMenu{});
}

// Dereferenced unchecked, so a current service must exist before a node here reaches it.
BrindleScriptService& ScriptService() {
    return *BrindleScriptService::current();
}

/// An unknown channel has no executions.
int CountOn(BrindleScriptChannelReference channel) {
    // A negative index is answered here and the service is not asked. With index -1 the count is
    // 0, so InterruptChannelWithCallback finishes without a wait.
    return channel.index() < 0 ? 0 : ScriptService().GetExecutionCountOnChannel(channel);
}

} // namespace

DESCRIBE(PauseBrindleScript) {
    MarkPauseAsGone(type);
}
DESCRIBE(PauseBrindleScriptPlayer) {
    MarkPauseAsGone(type);
}
DESCRIBE(ResumeBrindleScriptFromPause) {
    MarkPauseAsGone(type);
}
DESCRIBE(ResumeBrindleScriptPlayerFromPause) {
    MarkPauseAsGone(type);
}
DESCRIBE(PauseChannels) {
    MarkPauseAsGone(type);
}
DESCRIBE(ResumePausedChannels) {
    MarkPauseAsGone(type);
}

std::string_view PauseBrindleScript::nodeDescription() const {
    return "Pauses all executions running on the specified BrindleScript.";
}

std::string_view PauseBrindleScriptPlayer::nodeDescription() const {
    return "Pauses all executions running on the specified BrindleScriptPlayer. Other executions that were started "
           "from other BrindleScriptPlayers will continue to run.";
}

std::string_view ResumeBrindleScriptFromPause::nodeDescription() const {
    return "Resumes all executions running on the specified BrindleScript from being paused. Only affects executions "
           "that were in the \"Paused\" state.";
}

std::string_view ResumeBrindleScriptPlayerFromPause::nodeDescription() const {
    return "Resumes all executions running on the specified BrindleScriptPlayer from being paused. Only affects "
           "executions that were in the \"Paused\" state.";
}

std::string_view PauseChannels::nodeDescription() const {
    return "Pauses all currently-running BrindleScripts on the provided channels.";
}

std::string_view ResumePausedChannels::nodeDescription() const {
    return "Resumes all paused Brindle Scripts on the provided channels.";
}

namespace {

// Each text serves an old node and its WithCallback replacement, so a change of wording reaches
// both. The views point at string literals, which live as long as the program, so nodeDescription
// can return them.
constexpr std::string_view kInterruptScriptDescription =
    "Interrupt all executions running on the specified BrindleScript. Use the boolean parameter to decide whether or "
    "not the interruption should be immediate.";
constexpr std::string_view kInterruptPlayerDescription =
    "Interrupts all executions running on the specified BrindleScriptPlayer. Other executions that were started from "
    "other BrindleScriptPlayers will continue to run. Use the boolean parameter to decide whether or not the "
    "interruption should be immediate";

} // namespace

DESCRIBE(InterruptBrindleScript) {
    type.Attribute(DepreciatedNodeAttribute{kUseNewInterrupt, &TypeOf<InterruptBrindleScriptWithCallback>()});
}

// Makes the request and moves on; InterruptBrindleScriptWithCallback is the one that waits for the
// result.
void InterruptBrindleScript::Execute(Execution*, Ref<BrindleScript> brindleScript, bool immediate) {
    if (brindleScript)
        ScriptService().InterruptAll(*brindleScript, immediate);
}

std::string_view InterruptBrindleScript::nodeDescription() const {
    return kInterruptScriptDescription;
}

DESCRIBE(InterruptBrindleScriptPlayer) {
    type.Attribute(DepreciatedNodeAttribute{kUseNewInterrupt, &TypeOf<InterruptBrindleScriptPlayerWithCallback>()});
}

void InterruptBrindleScriptPlayer::Execute(Execution*, Ref<BrindleScriptPlayer> brindleScriptPlayer, bool immediate) {
    if (brindleScriptPlayer)
        brindleScriptPlayer->InterruptAll(immediate);
}

std::string_view InterruptBrindleScriptPlayer::nodeDescription() const {
    return kInterruptPlayerDescription;
}

DESCRIBE(InterruptBrindleScriptWithCallback) {}

// Takes a snapshot of the script's current execution ids, subscribes to each one's interrupt
// event, requests the interruption and waits until the snapshot is empty. Ids leave it in two
// ways: the handler erases them, and each pass drops those that are no longer Running. Executions
// begun after the snapshot are not waited for.
Routine InterruptBrindleScriptWithCallback::IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript,
                                                      bool immediate) {
    if (!brindleScript)
        co_return;
    // A fresh id stands in for a missing caller, so that this call still has a key of its own in
    // the map that concurrent calls of the node share.
    const BTID caller = execution ? execution->id() : BTID::New();
    _executionList[caller] = ScriptService().GetAllCurrentExecutions(*brindleScript);

    // Keeps what the final Remove needs: the handler that was added, and a shared pointer that
    // holds the record until then.
    struct Subscription {
        Shared<BrindleScriptExecutionInfo> record;
        Action<Object*, const BrindleScriptEventArgs&> handler;
    };
    std::vector<Subscription> subscriptions;
    // Goes through a copy, so the loop does not depend on the stored list staying unchanged. An id
    // without a record gets no handler; the state test in the wait loop still drops it.
    for (const BTID id : std::vector(_executionList.at(caller))) {
        const Shared<BrindleScriptExecutionInfo> record = ScriptService().GetExecutionInfo(id);
        if (!record)
            continue;
        Action<Object*, const BrindleScriptEventArgs&> handler =
            Bind(this, [this, caller](Object*, const BrindleScriptEventArgs& args) {
                // Found by key at each call and not captured as a reference, because the entry is
                // erased when the wait ends. A handler that runs after that finds nothing and does
                // nothing.
                if (std::vector<BTID>* waiting = _executionList.TryGet(caller))
                    std::erase(*waiting, args.execution()->id());
            });
        // Subscribed before InterruptAll, so an interruption reported during that call is not
        // missed.
        record->onInterrupt.Add(handler);
        subscriptions.push_back({record, std::move(handler)});
    }

    ScriptService().InterruptAll(*brindleScript, immediate);
    for (;;) {
        // Fetched anew on each pass, since other calls of this node can add or erase entries in
        // the map between frames and a kept reference might not survive that.
        std::vector<BTID>& waiting = _executionList.at(caller);
        // Also covers executions that stop or complete instead of being interrupted. If {4, 9} is
        // waiting, 4 has completed and 9 still runs, the list shrinks to {9} and the node waits
        // another frame.
        std::erase_if(waiting,
                      [](BTID id) { return ScriptService().GetExecutionState(id) != ExecutionState::Running; });
        // Its own execution waits for this node, so that interruption would never be reported.
        if (waiting.empty() || IsInterrupted(execution, _node))
            break;
        co_yield NextFrame{};
    }

    // Reached by both ways out of the loop, so no handler that captures this node stays on a
    // record once the wait is over.
    _executionList.erase(caller);
    for (const Subscription& subscription : subscriptions)
        subscription.record->onInterrupt.Remove(subscription.handler);
}

std::string_view InterruptBrindleScriptWithCallback::nodeDescription() const {
    return kInterruptScriptDescription;
}

DESCRIBE(InterruptBrindleScriptPlayerWithCallback) {}

// Keeps no ids: the player is asked for the states of its threads in each frame, and the wait ends
// when all are Interrupted. {Interrupted, Running} means another frame, while an empty list ends
// the wait at once, because all_of is true for an empty range.
Routine InterruptBrindleScriptPlayerWithCallback::IEExecute(Shared<Execution> execution,
                                                            Ref<BrindleScriptPlayer> brindleScriptPlayer,
                                                            bool immediate) {
    if (brindleScriptPlayer)
        brindleScriptPlayer->InterruptAll(immediate);
    std::vector<ExecutionState> states;
    // The player is tested on each pass, as it may go away between frames; that ends the wait too.
    // The calling execution may be one of the player's own threads, hence the second test.
    while (brindleScriptPlayer && !IsInterrupted(execution, _node)) {
        brindleScriptPlayer->GetThreadExecutionStates(states);
        if (std::ranges::all_of(states, [](ExecutionState state) { return state == ExecutionState::Interrupted; }))
            break;
        co_yield NextFrame{};
    }
}

std::string_view InterruptBrindleScriptPlayerWithCallback::nodeDescription() const {
    return kInterruptPlayerDescription;
}

DESCRIBE(ResumeBrindleScriptFromInterrupt) {}

// Goes on as soon as the service has been asked; no node here waits for a resume to take effect.
void ResumeBrindleScriptFromInterrupt::Execute(Execution*, Ref<BrindleScript> brindleScript) {
    if (brindleScript)
        ScriptService().ResumeAllFromInterrupt(*brindleScript, true);
}

std::string_view ResumeBrindleScriptFromInterrupt::nodeDescription() const {
    return "Resumes all executions running on the specified BrindleScript from being interrupted. Only affects "
           "executions that were in the \"Interrupted\" state. When an execution is resumed from interrupt, it will "
           "resume from the last set bookmark or from the beginning if no bookmark was set.";
}

DESCRIBE(ResumeBrindleScriptPlayerFromInterrupt) {}

void ResumeBrindleScriptPlayerFromInterrupt::Execute(Execution*, Ref<BrindleScriptPlayer> brindleScriptPlayer) {
    if (brindleScriptPlayer)
        brindleScriptPlayer->ResumeAllFromInterrupt();
}

std::string_view ResumeBrindleScriptPlayerFromInterrupt::nodeDescription() const {
    return "Resumes all executions running on the specified BrindleScriptPlayer from being interrupted. Only affects "
           "executions that were in the \"Interrupted\" state. When an execution is resumed from interrupt, it will "
           "resume from the last set bookmark or from the beginning if no bookmark was set.";
}

DESCRIBE(StopBrindleScript) {}

// Takes in each execution of the script, whoever began it, and does not wait for them to end.
void StopBrindleScript::Execute(Execution*, Ref<BrindleScript> brindleScript, bool immediate) {
    if (brindleScript)
        ScriptService().StopAll(*brindleScript, immediate);
}

std::string_view StopBrindleScript::nodeDescription() const {
    return "Stops all executions running on the specified BrindleScript. This is an unrecoverable state, since "
           "execution is completely stopped.";
}

DESCRIBE(StopBrindleScriptPlayer) {}

// Asks the player and not the service, which narrows the stop to executions begun through this
// player.
void StopBrindleScriptPlayer::Execute(Execution*, Ref<BrindleScriptPlayer> brindleScriptPlayer, bool immediate) {
    if (brindleScriptPlayer)
        brindleScriptPlayer->StopAll(immediate);
}

std::string_view StopBrindleScriptPlayer::nodeDescription() const {
    return "Stops all executions running on the specified BrindleScriptPlayer. This is an unrecoverable state, since "
           "execution is completely stopped. Only affects executions that were started with the specified "
           "BrindleScriptPlayer, and all other executions will continue to run.";
}

DESCRIBE(InterruptChannels) {}

// Only makes the request. To wait until a channel is empty, use InterruptChannelWithCallback,
// which takes a single channel.
void InterruptChannels::Execute(Execution*, ChannelList channels, bool immediate) {
    ScriptService().InterruptChannels(channels, immediate);
}

std::string_view InterruptChannels::nodeDescription() const {
    return "Interrupts all currently-running Brindle Scripts on the provided channels.";
}

DESCRIBE(InterruptChannelWithCallback) {}

// Polls the channel's count until it falls below 1: counts of 2, 1 and 0 in successive frames mean
// two yields. The count is not tied to the executions present at the start, so one begun on the
// channel meanwhile prolongs the wait.
Routine InterruptChannelWithCallback::IEExecute(Shared<Execution> execution, BrindleScriptChannelReference channel,
                                                bool immediate) {
    // Skips the request for a negative index; CountOn then gives 0 and the loop does not yield.
    if (channel.index() >= 0)
        ScriptService().InterruptChannel(channel, immediate);
    // Its own execution is on the channel, and would wait for this node for ever.
    while (CountOn(channel) >= 1 && !IsInterrupted(execution, _node))
        co_yield NextFrame{};
}

std::string_view InterruptChannelWithCallback::nodeDescription() const {
    return "Interrupts all BrindleScripts on the provided channel and waits until there are no running scripts on the "
           "specified channel.";
}

DESCRIBE(ResumeInterruptedChannels) {}

void ResumeInterruptedChannels::Execute(Execution*, ChannelList channels) {
    ScriptService().ResumeInterruptedChannels(channels);
}

std::string_view ResumeInterruptedChannels::nodeDescription() const {
    return "Resumes all BrindleScripts that were interrupted on the provided channels.";
}

DESCRIBE(StopChannels) {}

void StopChannels::Execute(Execution*, ChannelList channels) {
    // The node has no input for the second argument, so it is always false here, whereas
    // StopBrindleScript passes on its own `immediate`.
    ScriptService().StopChannels(channels, false);
}

std::string_view StopChannels::nodeDescription() const {
    return "Stops all currently-running BrindleScripts that are on the specified channels.";
}

DESCRIBE(ClearBookmarksOnChannels) {}

// The effect shows later: an execution that is interrupted and then resumed with no bookmark set
// starts again from the beginning.
void ClearBookmarksOnChannels::Execute(Execution*, ChannelList channels) {
    ScriptService().ClearBookmarksOnChannels(channels);
}

std::string_view ClearBookmarksOnChannels::nodeDescription() const {
    return "Clears the bookmark for each of the currently-running BrindleScripts on the specified channels";
}

DESCRIBE(IsChannelClear) {}

// A channel with a negative index counts as clear, because CountOn reports 0 for it.
bool IsChannelClear::Execute(Execution&, BrindleScriptChannelReference channel) {
    return CountOn(channel) == 0;
}

std::string_view IsChannelClear::nodeDescription() const {
    return "Returns a value indicating whether or not the provided channel is clear, which means there are no "
           "BrindleScripts currently running on the channel.";
}

DESCRIBE(IsBrindleScriptPlayerRunning) {}

// A missing player counts as not running, so the graph gets false and no null is dereferenced.
bool IsBrindleScriptPlayerRunning::Execute(Execution&, Ref<BrindleScriptPlayer> player) {
    return player && player->isRunning();
}

DESCRIBE(GetBrindleScript) {}

// Nothing is stored here: the selector is asked at each call, so the result can change between
// calls. A null selector gives a null script, which the script nodes above skip.
Ref<BrindleScript> GetBrindleScript::Execute(Execution&, Ref<BrindleScriptSelector> selector) {
    return selector ? selector->selectedBrindleScript() : nullptr;
}

std::string_view GetBrindleScript::nodeDescription() const {
    return "Uses the set of progress map conditions on the provided BrindleScriptSelector object to select a Brindle "
           "Script and return that value.";
}

DESCRIBE(GetBrindleScriptPlayer) {}

std::string_view GetBrindleScriptPlayer::nodeDescription() const {
    return "Returns the provided BrindleScriptPlayer.";
}

} // namespace BrindleTools
