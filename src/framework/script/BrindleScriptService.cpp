/*
 * Runs executions of scripts and keeps one shared record for each, found by execution id in one
 * map and listed by channel in another. A begin makes the record, interrupts and stops the
 * channels that the registry names, enters its own channel and then runs a node. Later changes of
 * state go through the record, whose stop and complete events come back here to take it out of
 * both maps. A completion also resumes channels that were interrupted. Since nodes may take time
 * to leave, callbacks check the state again before they act on it.
 */
#include "framework/script/BrindleScriptService.h"

#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/RunningGame.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/script/nodes/SourcesAndSinks.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

using Channels = IBrindleScriptService::Channels;

// Null means that the registry names no channels, which becomes an empty list. The copy is
// unaffected by what handlers do to the registry while it is being walked.
Channels CopyOf(const Channels* channels) {
    return channels ? *channels : Channels();
}

std::string NamesOf(const Channels& channels) {
    std::vector<std::optional<std::string>> names;
    for (const BrindleScriptChannelReference channel : channels)
        names.push_back(channel.channelName());
    return Strings::Join(names, " ");
}

// Keyed by the script and not by the execution, so all executions of a script share one set of
// saved bookmarks.
DataPath BookmarkPathOf(const BrindleScript& script) {
    return {"brindle_script_bookmarks", script.id()};
}

/// Null while no game is being played.
GameData* CurrentSaveData() {
    const Ref<IGameInstance> gameInstance = Game::instance()->gameInstance();
    return gameInstance ? gameInstance->saveData().Get() : nullptr;
}

/// Any other kind of node runs nothing.
void RunEntry(InternalNode* entry, Execution& execution) {
    // A null entry fails each cast and runs nothing, so callers may pass a missing start node.
    if (auto* source = dynamic_cast<ExecutionSource*>(entry))
        source->Run(execution);
    else if (auto* action = dynamic_cast<BaseExecutionAction*>(entry))
        action->Run(execution);
    else if (auto* waitingAction = dynamic_cast<BaseIEExecutionAction*>(entry))
        waitingAction->Run(execution);
}

// The callback is the place for the change of state, because the nodes may still be leaving when
// this returns.
void InterruptCurrentNodes(Execution& execution, bool immediate, Action<> callback) {
    execution.InterruptExecutionFromPoint(execution.currentNodes(), immediate, true, std::move(callback));
}

// An execution that was interrupted in the meantime still passes; one already stopped does not.
bool CanBeStopped(const Execution& execution) {
    return execution.executionState() != ExecutionState::Stopped &&
           execution.executionState() != ExecutionState::Invalid;
}

} // namespace

DESCRIBE(BrindleScriptService) {
    type.Attribute(WidgetAttribute("", "Running BrindleScripts"));
    type.Property("brindleScripts", &BrindleScriptService::brindleScripts).With(WidgetLabelAttribute(""));
}

Ref<BrindleScriptService> BrindleScriptService::current() {
    return RunningGame::FindService<BrindleScriptService>();
}

BTID BrindleScriptService::Begin(BrindleScript* script, Channel channel, const Shared<SceneContext>& sceneContext,
                                 InternalNode* entryNode, const BrindleScriptCallbackInfo& callbackInfo) {
    const Record record = StartExecution(script, channel, sceneContext, callbackInfo);
    // No record was made, because the script is null or the game instance is shutting down.
    if (!record)
        return BTID::invalid;
    // A given entry node takes precedence over the script's start node. By now the execution is on
    // its channel and its begin is announced, so the id returned is valid even if neither is
    // found.
    if (InternalNode* entry = entryNode ? entryNode : script->GetStartNode()) {
        RunEntry(entry, *record->execution);
        Log::Info("Beginning " + script->name(), script);
    } else {
        Log::Error(Format("Could not begin brindle script {0} because it does not have an entry node. Entry nid: {1}",
                          script->name(), ObjectOf(script->entryNode())),
                   script);
    }
    // Read from the record held here: if the run has already ended the execution, the maps no
    // longer know it.
    return record->execution->id();
}

BTID BrindleScriptService::BeginFromBookmark(BrindleScript* script, std::string_view bookmarkName, Channel channel,
                                             const Shared<SceneContext>& sceneContext,
                                             const BrindleScriptCallbackInfo& callbackInfo) {
    const Record record = StartExecution(script, channel, sceneContext, callbackInfo);
    if (!record)
        return BTID::invalid;
    // The name is looked up in this execution's own pickups, so the lookup has to follow the
    // making of the record.
    if (const Ref<Bookmark> bookmark = record->bookmarkPickups.GetOr(bookmarkName)) {
        Log::Info(Format("Beginning {0} from '{1}", script, bookmarkName), script);
        bookmark->Run(*record->execution);
    } else {
        Log::Error(Format("Cannot find a bookmark with name {0} in script {1}. Starting script from the beginning.",
                          bookmarkName, script->name()),
                   script);
        RunEntry(script->GetStartNode(), *record->execution);
    }
    return record->execution->id();
}

bool BrindleScriptService::Interrupt(BTID executionId, bool immediate) {
    const Record record = GetExecutionInfo(executionId);
    if (!record) {
        Log::Error(Format("Execution ID {0} could not be interrupted! It has no execution info, and must no longer be "
                          "running.",
                          executionId));
        return false;
    }
    Log::Info("Interrupting " + record->brindleScriptName());
    // True means that the interruption is under way, not that the nodes have left.
    return InterruptIfRunning(record, immediate);
}

void BrindleScriptService::InterruptAll(const BrindleScript& script, bool immediate) {
    Log::Info(Format("Interrupting {0} (all executions)", script));
    // `RecordsOf` returns a list of its own, so handlers may end executions during the loop.
    for (const Record& record : RecordsOf(script))
        InterruptIfRunning(record, immediate);
}

bool BrindleScriptService::ResumeFromInterrupt(BTID executionId, bool ignoreIfNoBookmark) {
    const Record record = GetExecutionInfo(executionId);
    return record && Resume(record, ignoreIfNoBookmark, true);
}

void BrindleScriptService::ResumeAllFromInterrupt(const BrindleScript& script, bool ignoreIfNoBookmark) {
    Log::Info(Format("Resuming {0} (all executions)", script));
    for (const Record& record : RecordsOf(script))
        Resume(record, ignoreIfNoBookmark, false);
}

bool BrindleScriptService::Stop(BTID executionId, bool immediate) {
    const Record record = GetExecutionInfo(executionId);
    if (!record) {
        Log::Error(Format("Execution {0} could not be stopped! It has no execution info, so this script must not be "
                          "running.",
                          executionId));
        return false;
    }
    Log::Info(Format("Stopping {0}", record->brindleScript()));
    Execution& execution = *record->execution;
    // The nodes of an interrupted execution have already left, so the stop can be fired directly.
    // A running one has to get its nodes out first. In other states nothing is fired.
    if (execution.executionState() == ExecutionState::Interrupted) {
        record->FireStop(immediate);
    } else if (execution.executionState() == ExecutionState::Running) {
        // The lambda holds the record, which keeps the execution alive until the last node has
        // left.
        InterruptCurrentNodes(execution, immediate, [record, immediate] {
            // Another stop may have come through while the nodes were leaving; this keeps `onStop`
            // from firing again for it.
            if (CanBeStopped(*record->execution))
                record->FireStop(immediate);
        });
    }
    // True does not promise that the stop is finished: with nodes still leaving, the execution may
    // still be running.
    return execution.executionState() != ExecutionState::Invalid;
}

void BrindleScriptService::StopAll(const BrindleScript& script, bool immediate) {
    Log::Info(Format("Stopping {0} (all executions)", script));
    // Going by id makes each `Stop` look its record up afresh, so an execution that ended through
    // an earlier stop is logged and passed over.
    for (const BTID executionId : GetAllCurrentExecutions(script))
        Stop(executionId, immediate);
}

void BrindleScriptService::Complete(BTID executionId) {
    const Record record = GetExecutionInfo(executionId);
    if (!record)
        return Log::Error(Format("Script {0} could not be completed! It has no execution info.", executionId));
    Log::Info("Completing " + record->brindleScriptName());
    // Nodes that the execution is still at are told to leave at once. The record is taken out of
    // the maps later, by the handler of its complete event.
    InterruptCurrentNodes(*record->execution, true, [record] { record->FireComplete(); });
}

void BrindleScriptService::ChangeExecutionChannel(BTID executionId, Channel channel) {
    const Record record = GetExecutionInfo(executionId);
    if (!record || record->channelIndex == channel.index())
        return;
    // `LeaveChannel` reads the record's channel index, so it has to come before the change;
    // otherwise the old channel would keep the entry. Both steps announce a count: moving the sole
    // execution of channel 2 to channel 5, which holds one, announces 0 for 2 and then 2 for 5.
    // The new channel's lists of channels to interrupt and stop are not applied.
    LeaveChannel(*record);
    record->channelIndex = channel.index();
    EnterChannel(*record);
}

void BrindleScriptService::InterruptChannel(Channel channel, bool immediate) {
    MapBecauseOfChannel(channel, "Interrupting execution of ", [&](BTID id) { Interrupt(id, immediate); });
}

void BrindleScriptService::InterruptChannels(const Channels& channels, bool immediate) {
    for (const Channel channel : channels)
        InterruptChannel(channel, immediate);
}

void BrindleScriptService::ResumeInterruptedChannel(Channel channel) {
    // With `true`, an interrupted execution without a bookmark is stopped rather than started
    // over. Executions that are not interrupted are left alone by `Resume`.
    MapBecauseOfChannel(channel, "Resuming execution of ", [&](BTID id) { ResumeFromInterrupt(id, true); });
}

void BrindleScriptService::ResumeInterruptedChannels(const Channels& channels) {
    for (const Channel channel : channels)
        ResumeInterruptedChannel(channel);
}

void BrindleScriptService::StopChannel(Channel channel, bool immediate) {
    MapBecauseOfChannel(channel, "Stopping execution of ", [&](BTID id) { Stop(id, immediate); });
}

void BrindleScriptService::StopChannels(const Channels& channels, bool immediate) {
    for (const Channel channel : channels)
        StopChannel(channel, immediate);
}

void BrindleScriptService::ClearBookmarksOnChannel(Channel channel) {
    MapBecauseOfChannel(channel, "Clearing bookmarks in ", [&](BTID id) { ClearCurrentBookmark(id); });
}

void BrindleScriptService::ClearBookmarksOnChannels(const Channels& channels) {
    for (const Channel channel : channels)
        ClearBookmarksOnChannel(channel);
}

int BrindleScriptService::GetExecutionCountOnChannel(Channel channel) const {
    return GetExecutionCountOnChannel(channel.index());
}

// Interrupted executions count too, as an entry leaves its channel just on a stop, a completion or
// a change of channel.
int BrindleScriptService::GetExecutionCountOnChannel(int channelIndex) const {
    return static_cast<int>(ScriptsOn(channelIndex).size());
}

std::vector<Ref<BrindleScript>> BrindleScriptService::GetAllExecutionsOnChannel(int channelIndex) const {
    return ScriptsOn(channelIndex).Values();
}

std::vector<BTID> BrindleScriptService::GetAllExecutionIdsOnChannel(int channelIndex) const {
    return ScriptsOn(channelIndex).Keys();
}

void BrindleScriptService::MapExecution(int channelIndex, const ExecutionVisitor& action) const {
    // Walks a copy of the channel's map, because the action may stop executions and so erase
    // entries. An execution that ends during the walk is therefore still visited, and the action
    // has to cope with an id that is no longer known.
    for (const auto& [executionId, script] : Scripts(ScriptsOn(channelIndex)))
        action(executionId, script.Get());
}

void BrindleScriptService::MapExecution(Channel channel, const ExecutionVisitor& action) const {
    MapExecution(channel.index(), action);
}

void BrindleScriptService::MapExecution(const Channels& channels, const ExecutionVisitor& action) const {
    for (const Channel channel : channels)
        MapExecution(channel, action);
}

void BrindleScriptService::SetBookmark(BTID executionId, std::string bookmarkName) {
    const Record record = GetExecutionInfo(executionId);
    if (!record)
        return;
    Log::Info(Format("Bookmark set: {0} on {1}", bookmarkName, record->brindleScriptName()));
    // This one is what a resume goes by. It is copied because the name is moved into the save data
    // below.
    record->currentBookmark = bookmarkName;
    if (GameData* saveData = CurrentSaveData(); saveData && record->brindleScript())
        saveData->AddData(std::move(bookmarkName), BookmarkPathOf(*record->brindleScript()));
}

void BrindleScriptService::ClearCurrentBookmark(BTID executionId) {
    const Record record = GetExecutionInfo(executionId);
    if (!record)
        return;
    Log::Info("Bookmark cleared on " + record->brindleScriptName());
    // Clears what a resume would go by; the names in the save data stay until `ResetGraph` deletes
    // them.
    record->currentBookmark.reset();
}

void BrindleScriptService::ClearAllBookmarks(const BrindleScript& script) {
    for (const Record& record : RecordsOf(script))
        record->currentBookmark.reset();
    Log::Info(Format("Bookmarks cleared on {0}", script));
}

std::optional<std::string> BrindleScriptService::GetCurrentBookmarkName(BTID executionId) const {
    const Record record = GetExecutionInfo(executionId);
    // An unknown execution and one without a bookmark give the same empty answer.
    return record ? record->currentBookmark : std::nullopt;
}

std::string BrindleScriptService::GetCurrentBookmarkNames(const BrindleScript& script) const {
    std::string names;
    // Each execution adds a space, even without a name: "a", none and "b" give "a", two spaces,
    // "b" and a final space.
    for (const std::optional<std::string>& name : GetBookmarkNames(script))
        names += name.value_or("") + ' ';
    return names;
}

std::vector<std::optional<std::string>> BrindleScriptService::GetBookmarkNames(const BrindleScript& script) const {
    std::vector<std::optional<std::string>> names;
    for (const Record& record : RecordsOf(script))
        names.push_back(record->currentBookmark);
    return names;
}

void BrindleScriptService::ResetGraph(const BrindleScript& script) {
    // Stopping comes first, so that a bookmark set while the executions stop is deleted with the
    // rest.
    StopAll(script, true);
    if (GameData* saveData = CurrentSaveData())
        saveData->DeleteData(BookmarkPathOf(script));
}

Shared<BrindleScriptExecutionInfo> BrindleScriptService::GetExecutionInfo(BTID executionId) const {
    return _scriptExecutions.GetOr(executionId);
}

Shared<Execution> BrindleScriptService::GetExecution(BTID executionId) const {
    const Record record = GetExecutionInfo(executionId);
    return record ? record->execution : nullptr;
}

ExecutionState BrindleScriptService::GetExecutionState(BTID executionId) const {
    const Shared<Execution> execution = GetExecution(executionId);
    // An execution that has ended is out of the map and answers `Invalid`, which the callback in
    // `InterruptIfRunning` relies on.
    return execution ? execution->executionState() : ExecutionState::Invalid;
}

std::vector<BTID> BrindleScriptService::GetAllCurrentExecutions(const BrindleScript& script) const {
    std::vector<BTID> executionIds;
    for (const Record& record : RecordsOf(script))
        executionIds.push_back(record->execution->id());
    return executionIds;
}

std::string BrindleScriptService::brindleScripts() const {
    std::string text;
    // Each line begins with its break, so the trim removes the one at the front: A and B give
    // "A.", a break and "B.".
    for (const auto& [executionId, record] : _scriptExecutions)
        text += Format("\n{0}.", record->brindleScriptName());
    return std::string(Strings::Trim(text));
}

void BrindleScriptService::InitializeInternal(Action<bool> onComplete) {
    // Has to be set before the first begin, which reads the channel lists from it, and before a
    // shutdown, which walks its channels.
    _channelRegistry = BrindleScriptChannelRegistry::instance();
    ActionHelper::FireAction(onComplete, true);
}

void BrindleScriptService::SetupInternal(Action<bool> onComplete) {
    _debugService = RunningGame::FindService<IDebugService>();
    _debugService->RegisterDebuggableObject(this);
    ActionHelper::FireAction(onComplete, true);
}

void BrindleScriptService::TeardownInternal() {
    // Null if the setup did not run.
    if (_debugService)
        _debugService->UnregisterDebuggableObject(this);
}

void BrindleScriptService::OnShutdownGameInstanceInternal(IGameInstance&) {
    // Set before anything is stopped, so that a handler of a stop event cannot begin a new
    // execution.
    _isShuttingDown = true;
    std::vector<BTID> stopped;
    for (int channelIndex = 0; channelIndex < std::ssize(_channelRegistry->channels()); ++channelIndex) {
        // The ids are noted before each stop, since a stop that finishes at once takes the
        // execution off its channel.
        MapExecution(channelIndex, [&](BTID executionId, BrindleScript*) {
            stopped.push_back(executionId);
            Stop(executionId, true);
        });
    }
    // A stop that waits for its nodes does so in a routine that ends with the game instance.
    for (const BTID executionId : stopped) {
        // Executions whose stop went through are no longer found here, so their stop is not fired
        // a second time.
        if (const Record record = GetExecutionInfo(executionId))
            record->FireStop(true);
    }
}

BrindleScriptService::Record BrindleScriptService::StartExecution(BrindleScript* script, Channel channel,
                                                                  const Shared<SceneContext>& sceneContext,
                                                                  const BrindleScriptCallbackInfo& callbackInfo) {
    if (!Ref(script)) {
        Log::Warning("Tried to play a null BrindleScript.");
        return nullptr;
    }
    if (_isShuttingDown) {
        Log::Info(Format("Not beginning {0}, as the game instance is shutting down.", script->name()), script);
        return nullptr;
    }
    // The callers ask the script for its start node next, so a load that is still going on is
    // brought to its end here.
    script->InterruptDeserializeAndDeserializeImmediately();
    Record record = CreateExecutionInfo(*script, channel, sceneContext, callbackInfo);
    // The record can be found by id at this point but is not yet on its channel or running. Both
    // announcements after the state change come before the entry node runs, as the callers run it
    // once this returns, so listeners hear of the begin before any effect of its nodes.
    ActionHelper::FireAction(onBeforeBrindleScriptBegin, *record);
    RegisterExecution(*record);
    record->execution->setExecutionState(ExecutionState::Running);
    record->FireBegin();
    ActionHelper::FireAction(onBrindleScriptBegin, *record);
    return record;
}

BrindleScriptService::Record BrindleScriptService::CreateExecutionInfo(BrindleScript& script, Channel channel,
                                                                       const Shared<SceneContext>& sceneContext,
                                                                       const BrindleScriptCallbackInfo& callbackInfo) {
    Record record =
        MakeShared<BrindleScriptExecutionInfo>(script, script.context()->Overlay(sceneContext), channel.index());
    // Entered before `Prepare`, so a lookup by id already works while the record is being
    // prepared.
    _scriptExecutions[record->execution->id()] = record;
    record->Prepare(callbackInfo);
    return record;
}

void BrindleScriptService::RegisterExecution(BrindleScriptExecutionInfo& record) {
    const Channels toInterrupt = CopyOf(_channelRegistry->GetChannelsToInterruptOnBeginForChannel(record.channelIndex));
    const Channels toStop = CopyOf(_channelRegistry->GetChannelsToStopOnBeginForChannel(record.channelIndex));
    if (Platform::isDebugBuild()) {
        const std::string name = record.brindleScriptName();
        Log::Info(
            Format("Beginning Execution of {0} on channel {1}.", name, Channel(record.channelIndex).channelName()));
        Log::Info(Format("Brindle script {0} is interrupting channels \"{1}\"", name, NamesOf(toInterrupt)));
        Log::Info(Format("Brindle script {0} is stopping channels \"{1}\"", name, NamesOf(toStop)));
    }
    // Before it is on its channel, so that a channel that names itself spares the newcomer.
    InterruptChannels(toInterrupt, true);
    // After the interrupts, so that a channel named in both lists ends up stopped.
    StopChannels(toStop, true);

    EnterChannel(record);
    // These two handlers take the execution out of both maps. Without them an ended execution
    // would go on counting on its channel and hold back the resuming of others.
    record.onComplete.Add(this, &BrindleScriptService::OnCompleteBrindleScript);
    record.onStop.Add(this, &BrindleScriptService::OnStopBrindleScript);
}

bool BrindleScriptService::InterruptIfRunning(const Record& record, bool immediate) {
    if (record->execution->executionState() != ExecutionState::Running)
        return false;
    // The nodes are told to leave at once whatever `immediate` says; that value goes on to
    // `FireInterrupt`. The service is held as a `Ref` and tested because it may be gone when the
    // callback runs.
    InterruptCurrentNodes(*record->execution, true, [service = Ref(this), record, immediate] {
        // It may have been stopped or completed while its nodes were leaving.
        if (service && service->GetExecutionState(record->execution->id()) == ExecutionState::Running)
            record->FireInterrupt(immediate);
    });
    return true;
}

bool BrindleScriptService::Resume(const Record& record, bool ignoreIfNoBookmark, bool logResumption) {
    Execution& execution = *record->execution;
    if (execution.executionState() != ExecutionState::Interrupted)
        return false;
    // Set before any node runs, so that nodes see a running execution and the `Stop` below takes
    // the path that gets nodes out first.
    execution.setExecutionState(ExecutionState::Running);

    const std::optional<std::string>& bookmarkName = record->currentBookmark;
    // A name that matches none of the pickups is treated like no bookmark at all.
    if (const Ref<Bookmark> bookmark = bookmarkName ? record->bookmarkPickups.GetOr(*bookmarkName) : nullptr) {
        if (logResumption)
            Log::Info("Resuming " + record->brindleScriptName());
        bookmark->Run(execution);
    } else if (ignoreIfNoBookmark) {
        Log::Warning("No bookmark set - stopping BrindleScript.");
        Stop(execution.id(), true);
    } else {
        RunEntry(record->brindleScript()->GetStartNode(), execution);
    }
    record->FireResume();
    return true;
}

void BrindleScriptService::OnCompleteBrindleScript(Object*, const BrindleScriptEventArgs& args) {
    const Record record = GetExecutionInfo(args.execution()->id());
    if (!record)
        return;
    // Comes before the count below, which must not include the execution that has just completed.
    RemoveExecutionFromLookup(*record);

    const Channel own(record->channelIndex);
    Channels toResume = CopyOf(_channelRegistry->GetChannelsToInterruptOnBeginForChannel(own.index()));
    // Other channels wait until the last execution here is done, but the own channel may resume at
    // once. Say channel 1 interrupts 1 and 4, and A, then B, begin on 1: B interrupts A. When B
    // completes, A remains, the count is 1 and just channel 1 is resumed. When A completes, the
    // count is 0 and channel 4 is resumed as well.
    if (GetExecutionCountOnChannel(own) > 0)
        std::erase_if(toResume, [own](Channel channel) { return channel != own; });
    ResumeInterruptedChannels(toResume);
}

void BrindleScriptService::OnStopBrindleScript(Object*, const BrindleScriptEventArgs& args) {
    // Unlike a completion, a stop does not resume the channels that the begin interrupted.
    if (const Record record = GetExecutionInfo(args.execution()->id()))
        RemoveExecutionFromLookup(*record);
}

void BrindleScriptService::RemoveExecutionFromLookup(BrindleScriptExecutionInfo& record) {
    // With the handlers gone, a further stop or complete event of this record no longer reaches
    // the service.
    record.onComplete.Remove(this, &BrindleScriptService::OnCompleteBrindleScript);
    record.onStop.Remove(this, &BrindleScriptService::OnStopBrindleScript);
    LeaveChannel(record);
    // The callers hold a shared pointer to the record, so the reference outlives this erase.
    _scriptExecutions.erase(record.execution->id());
}

void BrindleScriptService::EnterChannel(const BrindleScriptExecutionInfo& record) {
    // The index creates the channel's map on its first use.
    _channelIndexToExecutionMapping[record.channelIndex][record.execution->id()] = record.brindleScript();
    AnnounceCount(record.channelIndex);
}

void BrindleScriptService::LeaveChannel(const BrindleScriptExecutionInfo& record) {
    _channelIndexToExecutionMapping[record.channelIndex].erase(record.execution->id());
    AnnounceCount(record.channelIndex);
}

void BrindleScriptService::AnnounceCount(int channelIndex) const {
    // Fired after the map has changed, so listeners that ask for the count get the same number.
    ActionHelper::FireAction(onChannelExecutionCountChanged, channelIndex, GetExecutionCountOnChannel(channelIndex));
}

void BrindleScriptService::MapBecauseOfChannel(Channel channel, std::string_view doing,
                                               const Action<BTID>& action) const {
    MapExecution(channel, [&](BTID executionId, const BrindleScript* script) {
        Log::Info(Format("{0}{1} because of its channel.", doing, script ? script->name() : "(null)"));
        action(executionId);
    });
}

const BrindleScriptService::Scripts& BrindleScriptService::ScriptsOn(int channelIndex) const {
    // A channel that nothing has entered yet gets this shared empty map, so a lookup can return a
    // reference without adding an entry.
    static const Scripts kNone;
    const Scripts* scripts = _channelIndexToExecutionMapping.TryGet(channelIndex);
    return scripts ? *scripts : kNone;
}

std::vector<BrindleScriptService::Record> BrindleScriptService::RecordsOf(const BrindleScript& script) const {
    std::vector<Record> records;
    for (const auto& [executionId, record] : _scriptExecutions) {
        // Compares ids and not addresses, so another object with the same script id matches too.
        // The list shares ownership of the records, which keeps them valid while callers end
        // executions.
        if (record->brindleScript() && record->brindleScript()->id() == script.id())
            records.push_back(record);
    }
    return records;
}

} // namespace BrindleTools
