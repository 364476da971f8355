/*
 * Declares the nodes that let one script interrupt, resume, stop or query others, with the target
 * given as a script, a player or a set of channels. Nodes built on ExecutionAction act through
 * Execute and return nothing; those on IEExecutionAction return a Routine from IEExecute, because
 * they wait for the effect of the interrupt; those on ComputeNode return a value to the calling
 * script. An interrupt is not an end: the execution can later be resumed, and it still occupies
 * its channel until then or until it is stopped. Scripts that chain these nodes therefore need to
 * interrupt first, then either resume or stop.
 */
#pragma once

// The nodes with which a script controls other running scripts: those of one script, those that one player began, or
// those on channels. Every effect goes through the script service or the player.

#include "framework/script/BrindleScriptChannels.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

// These three are used here only inside Ref, so declarations are enough. The channel reference
// differs: ChannelList stores it by value in a vector, which is why its header is included above.
class BrindleScript;
class BrindleScriptPlayer;
class BrindleScriptSelector;

using ChannelList = std::vector<BrindleScriptChannelReference>;

// Executions have no paused state, so the pause nodes do nothing.

class PauseBrindleScript final : public ExecutionAction<Ref<BrindleScript>> {
    // The second argument of REFLECTED is the base without its template arguments, here and in the
    // classes below.
    REFLECTED(PauseBrindleScript, ExecutionAction);

public:
    // The base constructor takes one name for each input in the template list, in the same order.
    // A node that gains an input needs a further name here and a further parameter in Execute.
    PauseBrindleScript() : ExecutionAction("brindleScript") {}
    // Target and execution are left unnamed because neither is read. A script that reaches this
    // node leaves the target running, so nothing after it may count on the target being held.
    void Execute(Execution*, Ref<BrindleScript>) override {}
    // The result is a view, not a string, so an override has to return text that outlives the
    // call, such as a literal. A view of a local string would dangle.
    std::string_view nodeDescription() const override;
};

class PauseBrindleScriptPlayer final : public ExecutionAction<Ref<BrindleScriptPlayer>> {
    REFLECTED(PauseBrindleScriptPlayer, ExecutionAction);

public:
    PauseBrindleScriptPlayer() : ExecutionAction("brindleScriptPlayer") {}
    void Execute(Execution*, Ref<BrindleScriptPlayer>) override {}
    std::string_view nodeDescription() const override;
};

// Empty like the pause, so the two together change nothing. An execution that was interrupted is
// not continued by this node either; ResumeBrindleScriptFromInterrupt does that.
class ResumeBrindleScriptFromPause final : public ExecutionAction<Ref<BrindleScript>> {
    REFLECTED(ResumeBrindleScriptFromPause, ExecutionAction);

public:
    ResumeBrindleScriptFromPause() : ExecutionAction("brindleScript") {}
    void Execute(Execution*, Ref<BrindleScript>) override {}
    std::string_view nodeDescription() const override;
};

class ResumeBrindleScriptPlayerFromPause final : public ExecutionAction<Ref<BrindleScriptPlayer>> {
    REFLECTED(ResumeBrindleScriptPlayerFromPause, ExecutionAction);

public:
    ResumeBrindleScriptPlayerFromPause() : ExecutionAction("brindleScriptPlayer") {}
    void Execute(Execution*, Ref<BrindleScriptPlayer>) override {}
    std::string_view nodeDescription() const override;
};

// Takes the whole list of channels and leaves them as they are. To hold what runs on them, a
// script uses InterruptChannels and later ResumeInterruptedChannels.
class PauseChannels final : public ExecutionAction<ChannelList> {
    REFLECTED(PauseChannels, ExecutionAction);

public:
    PauseChannels() : ExecutionAction("channels") {}
    void Execute(Execution*, ChannelList) override {}
    std::string_view nodeDescription() const override;
};

class ResumePausedChannels final : public ExecutionAction<ChannelList> {
    REFLECTED(ResumePausedChannels, ExecutionAction);

public:
    ResumePausedChannels() : ExecutionAction("channels") {}
    void Execute(Execution*, ChannelList) override {}
    std::string_view nodeDescription() const override;
};

/// Every running execution of the script.
class InterruptBrindleScript final : public ExecutionAction<Ref<BrindleScript>, bool> {
    REFLECTED(InterruptBrindleScript, ExecutionAction);

public:
    InterruptBrindleScript() : ExecutionAction("brindleScript", "immediate") {}
    // Returns without a Routine, so the calling script gets no sign from this node of when the
    // interruption has taken hold. A script whose next step depends on that uses
    // InterruptBrindleScriptWithCallback instead.
    void Execute(Execution* execution, Ref<BrindleScript> brindleScript, bool immediate) override;
    std::string_view nodeDescription() const override;
};

/// Every execution that the player began.
class InterruptBrindleScriptPlayer final : public ExecutionAction<Ref<BrindleScriptPlayer>, bool> {
    REFLECTED(InterruptBrindleScriptPlayer, ExecutionAction);

public:
    InterruptBrindleScriptPlayer() : ExecutionAction("brindleScriptPlayer", "immediate") {}
    void Execute(Execution* execution, Ref<BrindleScriptPlayer> brindleScriptPlayer, bool immediate) override;
    std::string_view nodeDescription() const override;
};

/// Waits until each execution of the script has been interrupted, or has ended. Aimed at its own execution, it ends as
/// soon as that interruption has reached it, without "Complete".
class InterruptBrindleScriptWithCallback final : public IEExecutionAction<Ref<BrindleScript>, bool> {
    // The waiting lists sit in the node itself, so they are keyed by the calling execution to keep
    // callers apart. If one caller waits for two executions and another for one, the map holds two
    // entries, and finishing the second wait must not touch the first. Any further state kept
    // across the wait needs the same key.
    REFLECTED(InterruptBrindleScriptWithCallback, IEExecutionAction);

public:
    InterruptBrindleScriptWithCallback() : IEExecutionAction("brindleScript", "immediate") {}
    // Takes a shared handle where Execute gets a plain pointer: the wait goes on after this call
    // has returned, and the calling execution has to stay alive for as long.
    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScript> brindleScript, bool immediate) override;
    std::string_view nodeDescription() const override;

private:
    /// By calling execution: those it still waits for.
    OrderedMap<BTID, std::vector<BTID>> _executionList;
};

/// Waits until every execution that the player began is interrupted.
class InterruptBrindleScriptPlayerWithCallback final : public IEExecutionAction<Ref<BrindleScriptPlayer>, bool> {
    // Unlike the node for a script, this one has no member in which to keep waiting lists, so what
    // it waits for cannot be stored per caller in the node.
    REFLECTED(InterruptBrindleScriptPlayerWithCallback, IEExecutionAction);

public:
    InterruptBrindleScriptPlayerWithCallback() : IEExecutionAction("brindleScriptPlayer", "immediate") {}
    Routine IEExecute(Shared<Execution> execution, Ref<BrindleScriptPlayer> brindleScriptPlayer,
                      bool immediate) override;
    std::string_view nodeDescription() const override;
};

/// At its bookmark; one without is stopped.
class ResumeBrindleScriptFromInterrupt final : public ExecutionAction<Ref<BrindleScript>> {
    REFLECTED(ResumeBrindleScriptFromInterrupt, ExecutionAction);

public:
    ResumeBrindleScriptFromInterrupt() : ExecutionAction("brindleScript") {}
    void Execute(Execution* execution, Ref<BrindleScript> brindleScript) override;
    std::string_view nodeDescription() const override;
};

// The counterpart of InterruptBrindleScriptPlayer. It has no "immediate" input, as is so for the
// other resume nodes.
class ResumeBrindleScriptPlayerFromInterrupt final : public ExecutionAction<Ref<BrindleScriptPlayer>> {
    REFLECTED(ResumeBrindleScriptPlayerFromInterrupt, ExecutionAction);

public:
    ResumeBrindleScriptPlayerFromInterrupt() : ExecutionAction("brindleScriptPlayer") {}
    void Execute(Execution* execution, Ref<BrindleScriptPlayer> brindleScriptPlayer) override;
    std::string_view nodeDescription() const override;
};

// Ends executions where the interrupt nodes only suspend them, so a later resume has nothing left
// to continue.
class StopBrindleScript final : public ExecutionAction<Ref<BrindleScript>, bool> {
    REFLECTED(StopBrindleScript, ExecutionAction);

public:
    StopBrindleScript() : ExecutionAction("brindleScript", "immediate") {}
    void Execute(Execution* execution, Ref<BrindleScript> brindleScript, bool immediate) override;
    std::string_view nodeDescription() const override;
};

class StopBrindleScriptPlayer final : public ExecutionAction<Ref<BrindleScriptPlayer>, bool> {
    REFLECTED(StopBrindleScriptPlayer, ExecutionAction);

public:
    StopBrindleScriptPlayer() : ExecutionAction("brindleScriptPlayer", "immediate") {}
    void Execute(Execution* execution, Ref<BrindleScriptPlayer> brindleScriptPlayer, bool immediate) override;
    std::string_view nodeDescription() const override;
};

// Leaves the interrupted executions on their channels. IsChannelClear therefore still answers
// false after this node, until those executions are stopped or have run to their end.
class InterruptChannels final : public ExecutionAction<ChannelList, bool> {
    REFLECTED(InterruptChannels, ExecutionAction);

public:
    InterruptChannels() : ExecutionAction("channels", "immediate") {}
    void Execute(Execution* execution, ChannelList channels, bool immediate) override;
    std::string_view nodeDescription() const override;
};

/// Waits until the channel is empty: interrupted executions stay on it until something stops them.
class InterruptChannelWithCallback final : public IEExecutionAction<BrindleScriptChannelReference, bool> {
    // Takes one channel, not a ChannelList. Interrupting alone does not finish the wait: with two
    // executions on the channel, both interrupted, it goes on until both have left. Some other
    // script has to stop them, or resume them so that they can end. To wait only for the
    // interruption itself, use the nodes aimed at a script or a player.
    REFLECTED(InterruptChannelWithCallback, IEExecutionAction);

public:
    InterruptChannelWithCallback() : IEExecutionAction("channel", "immediate") {}
    Routine IEExecute(Shared<Execution> execution, BrindleScriptChannelReference channel, bool immediate) override;
    std::string_view nodeDescription() const override;
};

class ResumeInterruptedChannels final : public ExecutionAction<ChannelList> {
    REFLECTED(ResumeInterruptedChannels, ExecutionAction);

public:
    ResumeInterruptedChannels() : ExecutionAction("channels") {}
    void Execute(Execution* execution, ChannelList channels) override;
    std::string_view nodeDescription() const override;
};

/// Never immediately.
class StopChannels final : public ExecutionAction<ChannelList> {
    // Has no "immediate" input, unlike StopBrindleScript and StopBrindleScriptPlayer.
    REFLECTED(StopChannels, ExecutionAction);

public:
    StopChannels() : ExecutionAction("channels") {}
    void Execute(Execution* execution, ChannelList channels) override;
    std::string_view nodeDescription() const override;
};

// Order matters beside the resume nodes. A script without a bookmark is stopped by
// ResumeBrindleScriptFromInterrupt instead of continued, so clearing bookmarks between an
// interrupt and a resume can turn that resume into a stop.
class ClearBookmarksOnChannels final : public ExecutionAction<ChannelList> {
    REFLECTED(ClearBookmarksOnChannels, ExecutionAction);

public:
    ClearBookmarksOnChannels() : ExecutionAction("channels") {}
    void Execute(Execution* execution, ChannelList channels) override;
    std::string_view nodeDescription() const override;
};

/// Interrupted executions count.
class IsChannelClear final : public ComputeNode<bool, BrindleScriptChannelReference> {
    REFLECTED(IsChannelClear, ComputeNode);

public:
    IsChannelClear() : ComputeNode("channel") {}
    bool Execute(Execution& execution, BrindleScriptChannelReference channel) override;
    std::string_view nodeDescription() const override;
};

// Its input is called "player", while the other nodes that take a player call it
// "brindleScriptPlayer". It is also the one class here that does not override nodeDescription, so
// the base supplies the text.
class IsBrindleScriptPlayerRunning final : public ComputeNode<bool, Ref<BrindleScriptPlayer>> {
    REFLECTED(IsBrindleScriptPlayerRunning, ComputeNode);

public:
    IsBrindleScriptPlayerRunning() : ComputeNode("player") {}
    bool Execute(Execution& execution, Ref<BrindleScriptPlayer> player) override;
};

/// The script of the selector's first entry whose conditions hold.
class GetBrindleScript final : public ComputeNode<Ref<BrindleScript>, Ref<BrindleScriptSelector>> {
    REFLECTED(GetBrindleScript, ComputeNode);

public:
    GetBrindleScript() : ComputeNode("selector") {}
    Ref<BrindleScript> Execute(Execution& execution, Ref<BrindleScriptSelector> selector) override;
    std::string_view nodeDescription() const override;
};

// Hands its input back unchanged, so an empty reference comes out empty. It neither looks up a
// player nor checks whether one is running.
class GetBrindleScriptPlayer final : public ComputeNode<Ref<BrindleScriptPlayer>, Ref<BrindleScriptPlayer>> {
    REFLECTED(GetBrindleScriptPlayer, ComputeNode);

public:
    GetBrindleScriptPlayer() : ComputeNode("brindleScriptPlayer") {}
    Ref<BrindleScriptPlayer> Execute(Execution&, Ref<BrindleScriptPlayer> player) override { return player; }
    std::string_view nodeDescription() const override;
};

} // namespace BrindleTools
