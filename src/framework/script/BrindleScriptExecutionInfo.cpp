/*
 * Keeps the record of one execution and announces what happens to it. Prepare comes first, since
 * listeners added after FireBegin would miss the start. Interrupting and stopping reach both the
 * script's nodes and the listeners, with one set of arguments for all. Stopping and completing end
 * by destroying a script that was made at run time, whereas interrupting leaves it in place so
 * that it can resume.
 */
#include "framework/script/BrindleScriptExecutionInfo.h"

#include "framework/script/BrindleScript.h"
#include "framework/script/nodes/SourcesAndSinks.h"

namespace BrindleTools {
namespace {

// Skips graph nodes that are not script nodes. Asking a node for its behaviour may create it, so
// even a plain visit can change the node.
template <class Visit>
void ForEachBehaviour(const Execution& execution, Visit visit) {
    for (const Ref<GraphNodeObject>& node : execution.scriptNodes()) {
        if (auto* scriptNode = node.As<IBrindleScriptNode>())
            visit(scriptNode->internalNode());
    }
}

} // namespace

DESCRIBE(BrindleScriptExecutionInfo) {}

BrindleScriptExecutionInfo::BrindleScriptExecutionInfo(BrindleScript& script, Shared<SceneContext> sceneContext,
                                                       int channelIndex)
    : execution(MakeShared<Execution>(script, std::move(sceneContext))), channelIndex(channelIndex) {}

void BrindleScriptExecutionInfo::Prepare(const BrindleScriptCallbackInfo& callbackInfo) {
    onBegin.Add(callbackInfo.onBegin);
    onStop.Add(callbackInfo.onStop);
    onComplete.Add(callbackInfo.onComplete);
    onInterrupt.Add(callbackInfo.onInterrupt);
    onResume.Add(callbackInfo.onResume);

    ForEachBehaviour(*execution, [this](InternalNode& behaviour) {
        // Compares the exact type, which is what makes the cast below valid. A class derived from
        // Bookmark would be passed over.
        if (behaviour.internalNodeType() != TypeOf<Bookmark>())
            return;
        auto& bookmark = static_cast<Bookmark&>(behaviour);
        // When two bookmarks share a name, the one later in the script's node list replaces the
        // earlier.
        bookmarkPickups[bookmark.GetBookmarkName()] = bookmark;
    });
}

void BrindleScriptExecutionInfo::FireBegin() {
    onBegin.Fire(brindleScript().Get(), ArgsFor("Starting new execution line."));
}

void BrindleScriptExecutionInfo::FireResume() {
    onResume.Fire(brindleScript().Get(), ArgsFor("Resuming script from interruption."));
}

// Unlike FireStop, it neither sets a state nor calls the nodes. The script goes last because the
// listeners receive it as the sender.
void BrindleScriptExecutionInfo::FireComplete() {
    onComplete.Fire(brindleScript().Get(), ArgsFor("Completed an execution line."));
    DestroyRuntimeScript();
}

void BrindleScriptExecutionInfo::FireInterrupt(bool immediate) {
    execution->setExecutionState(ExecutionState::Interrupted);
    const BrindleScriptEventArgs args = ArgsFor("Interrupting script.", immediate);
    // The script is fetched anew for each node, so a node that destroys it does not leave the next
    // one with an old pointer.
    ForEachBehaviour(*execution, [&](InternalNode& behaviour) { behaviour.OnInterrupt(brindleScript().Get(), args); });
    onInterrupt.Fire(brindleScript().Get(), args);
}

void BrindleScriptExecutionInfo::FireStop(bool immediate) {
    execution->setExecutionState(ExecutionState::Stopped);
    const BrindleScriptEventArgs args = ArgsFor("Stopping script.", immediate);
    ForEachBehaviour(*execution, [&](InternalNode& behaviour) { behaviour.OnStop(brindleScript().Get(), args); });
    onStop.Fire(brindleScript().Get(), args);
    DestroyRuntimeScript();
}

BrindleScriptEventArgs BrindleScriptExecutionInfo::ArgsFor(std::string message, bool immediate) const {
    BrindleScriptEventArgs args(execution, std::move(message));
    args.setImmediateInterrupt(immediate);
    return args;
}

// Destroys a script with a negative instance id, say -12, and leaves one with id 40 alone. The
// reference is tested first because a listener may already have destroyed the script.
void BrindleScriptExecutionInfo::DestroyRuntimeScript() const {
    if (brindleScript() && brindleScript()->instanceId() < 0)
        Destroy(brindleScript());
}

} // namespace BrindleTools
