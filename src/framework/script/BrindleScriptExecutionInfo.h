#pragma once

#include "framework/runtime/ActionHelper.h"
#include "framework/script/BrindleScriptEventArgs.h"

#include <optional>

namespace BrindleTools {

class Bookmark;

/// Listeners for the events of one execution. The sender is the script, or null once that is gone.
struct BrindleScriptCallbackInfo {
    using Callback = Action<Object*, const BrindleScriptEventArgs&>;

    Callback onBegin = {};
    Callback onInterrupt = {};
    Callback onResume = {};
    Callback onStop = {};
    Callback onComplete = {};
};

/// The service's record of an execution, from its begin until it stops or completes. Its events have no guard.
class BrindleScriptExecutionInfo final : public Object {
    REFLECTED(BrindleScriptExecutionInfo, Object);

public:
    const Shared<Execution> execution;
    std::optional<std::string> currentBookmark;
    OrderedMap<std::string, Ref<Bookmark>> bookmarkPickups;
    int channelIndex;

    EventHandler<BrindleScriptEventArgs> onBegin;
    EventHandler<BrindleScriptEventArgs> onInterrupt;
    EventHandler<BrindleScriptEventArgs> onResume;
    EventHandler<BrindleScriptEventArgs> onStop;
    EventHandler<BrindleScriptEventArgs> onComplete;

    BrindleScriptExecutionInfo(BrindleScript& script, Shared<SceneContext> sceneContext, int channelIndex);

    const Ref<BrindleScript>& brindleScript() const { return execution->brindleScript(); }
    std::string brindleScriptName() const { return execution->brindleScriptName(); }

private:
    friend class BrindleScriptService;

    /// Adds the caller's listeners, and finds the script's bookmarks.
    void Prepare(const BrindleScriptCallbackInfo& callbackInfo);

    void FireBegin();
    void FireResume();
    void FireComplete();
    /// Each sets the state, and tells every node of the script before the listeners.
    void FireInterrupt(bool immediate);
    void FireStop(bool immediate);

    BrindleScriptEventArgs ArgsFor(std::string message, bool immediate = false) const;
    void DestroyRuntimeScript() const;
};

} // namespace BrindleTools
