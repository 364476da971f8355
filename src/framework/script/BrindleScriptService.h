#pragma once

#include "framework/instancing/Service.h"
#include "framework/script/BrindleScriptChannels.h"
#include "framework/script/BrindleScriptExecutionInfo.h"

namespace BrindleTools {

class IDebugService;
class InternalNode;

/// What can be done to all executions on a channel.
class IBrindleScriptService : public virtual IService {
public:
    using Channel = BrindleScriptChannelReference;
    using Channels = std::vector<Channel>;

    /// With the channel's index, and how many executions it has now.
    Event<int, int> onChannelExecutionCountChanged;

    virtual void InterruptChannel(Channel channel, bool immediate) = 0;
    virtual void InterruptChannels(const Channels& channels, bool immediate) = 0;
    /// An execution without a bookmark is stopped instead.
    virtual void ResumeInterruptedChannel(Channel channel) = 0;
    virtual void ResumeInterruptedChannels(const Channels& channels) = 0;
    virtual void StopChannel(Channel channel, bool immediate) = 0;
    virtual void StopChannels(const Channels& channels, bool immediate) = 0;
    virtual void ClearBookmarksOnChannel(Channel channel) = 0;
    virtual void ClearBookmarksOnChannels(const Channels& channels) = 0;
    virtual int GetExecutionCountOnChannel(Channel channel) const = 0;
};

/// Begins, interrupts, resumes, stops and completes every execution, by the rules of the channels.
///
/// An interruption, stop or completion takes effect when the running nodes have left, which may be frames later. The
/// executions of a script are those of every script with its id, so those of its copies too.
class BrindleScriptService : public Service, public IBrindleScriptService {
    REFLECTED(BrindleScriptService, Service, IBrindleScriptService);

public:
    using Records = OrderedMap<BTID, Shared<BrindleScriptExecutionInfo>>;
    /// The script is null once it is destroyed.
    using ExecutionVisitor = Action<BTID, BrindleScript*>;

    /// Before the execution is on its channel, and after that but before its entry node runs.
    Event<BrindleScriptExecutionInfo&> onBeforeBrindleScriptBegin;
    Event<BrindleScriptExecutionInfo&> onBrindleScriptBegin;

    /// The game's; empty when there is no game, or its script service is of another class.
    static Ref<BrindleScriptService> current();

    /// Begins at `entryNode`, or else at the start node. The bindings of `sceneContext` win over the script's own. A
    /// script that was made at run time is destroyed when the execution ends. Answers the execution's id.
    BTID Begin(BrindleScript* script, Channel channel = {}, const Shared<SceneContext>& sceneContext = {},
               InternalNode* entryNode = nullptr, const BrindleScriptCallbackInfo& callbackInfo = {});
    BTID BeginFromBookmark(BrindleScript* script, std::string_view bookmarkName, Channel channel = {},
                           const Shared<SceneContext>& sceneContext = {},
                           const BrindleScriptCallbackInfo& callbackInfo = {});

    /// Whether the execution was running. `immediate` reaches the listeners only: nodes always leave immediately.
    bool Interrupt(BTID executionId, bool immediate);
    void InterruptAll(const BrindleScript& script, bool immediate);
    /// At its bookmark. Without one it is stopped if `ignoreIfNoBookmark`, and else starts over. Answers whether it
    /// was interrupted.
    bool ResumeFromInterrupt(BTID executionId, bool ignoreIfNoBookmark);
    void ResumeAllFromInterrupt(const BrindleScript& script, bool ignoreIfNoBookmark);
    /// Resumes no channel. Answers whether there is such an execution.
    bool Stop(BTID executionId, bool immediate);
    void StopAll(const BrindleScript& script, bool immediate);
    /// Resumes the channels that its own interrupts. Its state stays `Running`.
    void Complete(BTID executionId);
    void ChangeExecutionChannel(BTID executionId, Channel channel);

    void InterruptChannel(Channel channel, bool immediate) override;
    void InterruptChannels(const Channels& channels, bool immediate) override;
    void ResumeInterruptedChannel(Channel channel) override;
    void ResumeInterruptedChannels(const Channels& channels) override;
    void StopChannel(Channel channel, bool immediate) override;
    void StopChannels(const Channels& channels, bool immediate) override;
    void ClearBookmarksOnChannel(Channel channel) override;
    void ClearBookmarksOnChannels(const Channels& channels) override;
    int GetExecutionCountOnChannel(Channel channel) const override;
    int GetExecutionCountOnChannel(int channelIndex) const;
    std::vector<Ref<BrindleScript>> GetAllExecutionsOnChannel(int channelIndex) const;
    std::vector<BTID> GetAllExecutionIdsOnChannel(int channelIndex) const;
    /// Over those that are there when it starts.
    void MapExecution(int channelIndex, const ExecutionVisitor& action) const;
    void MapExecution(Channel channel, const ExecutionVisitor& action) const;
    void MapExecution(const Channels& channels, const ExecutionVisitor& action) const;

    /// Also writes it into the save of the current game.
    void SetBookmark(BTID executionId, std::string bookmarkName);
    void ClearCurrentBookmark(BTID executionId);
    void ClearAllBookmarks(const BrindleScript& script);
    std::optional<std::string> GetCurrentBookmarkName(BTID executionId) const;
    /// Each followed by a space.
    std::string GetCurrentBookmarkNames(const BrindleScript& script) const;
    /// The current bookmark of each of its executions.
    std::vector<std::optional<std::string>> GetBookmarkNames(const BrindleScript& script) const;
    /// Stops its executions, and deletes its saved bookmark.
    void ResetGraph(const BrindleScript& script);

    /// Each is empty for an id without an execution.
    Shared<BrindleScriptExecutionInfo> GetExecutionInfo(BTID executionId) const;
    Shared<Execution> GetExecution(BTID executionId) const;
    ExecutionState GetExecutionState(BTID executionId) const;
    std::vector<BTID> GetAllCurrentExecutions(const BrindleScript& script) const;
    const Records& scriptExecutions() const { return _scriptExecutions; }
    /// From the shutdown of a game instance to its end, when nothing begins.
    bool isShuttingDown() const { return _isShuttingDown; }
    Ref<BrindleScriptChannelRegistry> channelRegistry() const { return _channelRegistry; }
    /// The names of the running scripts, one a line.
    std::string brindleScripts() const;

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;
    void OnEndGameInstanceInternal(IGameInstance&) override { _isShuttingDown = false; }
    void OnShutdownGameInstanceInternal(IGameInstance& gameInstance) override;

private:
    using Record = Shared<BrindleScriptExecutionInfo>;
    using Scripts = OrderedMap<BTID, Ref<BrindleScript>>;

    /// All of a begin up to its entry node. Empty, with a warning, for no script, and while a game instance shuts
    /// down.
    Record StartExecution(BrindleScript* script, Channel channel, const Shared<SceneContext>& sceneContext,
                          const BrindleScriptCallbackInfo& callbackInfo);
    Record CreateExecutionInfo(BrindleScript& script, Channel channel, const Shared<SceneContext>& sceneContext,
                               const BrindleScriptCallbackInfo& callbackInfo);
    void RegisterExecution(BrindleScriptExecutionInfo& record);
    bool InterruptIfRunning(const Record& record, bool immediate);
    bool Resume(const Record& record, bool ignoreIfNoBookmark, bool logResumption);
    void OnCompleteBrindleScript(Object* sender, const BrindleScriptEventArgs& args);
    void OnStopBrindleScript(Object* sender, const BrindleScriptEventArgs& args);
    void RemoveExecutionFromLookup(BrindleScriptExecutionInfo& record);
    void EnterChannel(const BrindleScriptExecutionInfo& record);
    void LeaveChannel(const BrindleScriptExecutionInfo& record);
    void AnnounceCount(int channelIndex) const;
    /// Logs `doing`, the script's name and why before each call.
    void MapBecauseOfChannel(Channel channel, std::string_view doing, const Action<BTID>& action) const;
    const Scripts& ScriptsOn(int channelIndex) const;
    std::vector<Record> RecordsOf(const BrindleScript& script) const;

    OrderedMap<int, Scripts> _channelIndexToExecutionMapping;
    Ref<BrindleScriptChannelRegistry> _channelRegistry;
    Records _scriptExecutions;
    Ref<IDebugService> _debugService;
    /// From the shutdown of a game instance to its end: what its stops and unloads set off begins nothing.
    bool _isShuttingDown = false;
};

} // namespace BrindleTools
