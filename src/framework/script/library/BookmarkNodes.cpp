/*
 * Lets a script set, test and clear bookmarks, and save the running game. The bookmark nodes keep
 * no bookmark state of their own: they go to the current BrindleScriptService, by execution id or,
 * to clear all, by script. Saving is spread over frames instead: a routine asks the session
 * controller to save, then polls a watch object that the controller's events update. The watch
 * must be subscribed before the save is requested, and its result counts only once it has stopped
 * waiting.
 */
#include "framework/script/library/BookmarkNodes.h"

#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/RunningGame.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"

namespace BrindleTools {
namespace {

/// What the session controller says of a save that failed. Its other errors concern other requests.
constexpr std::string_view kSaveFailure = "Could not save the game instance";

} // namespace

DESCRIBE(SetBookmark) {}

void SetBookmark::Execute(Execution* execution, std::string bookmarkName) {
    if (execution)
        BrindleScriptService::current()->SetBookmark(execution->id(), std::move(bookmarkName));
}

std::string_view SetBookmark::nodeDescription() const {
    return "Sets the current bookmark to the provided name for the current line of execution.";
}

DESCRIBE(CheckBookmark) {}

// Enter dereferences the ports stored here, so registration has to come before the first execution
// arrives.
void CheckBookmark::RegisterPortsInternal(IBrindleScriptNode& node) {
    _true = node.AddExecutionOutput(trueExecutionOutputPortName());
    _false = node.AddExecutionOutput(falseExecutionOutputPortName());
    _bookmarkName = node.AddDataInput<std::string>(bookmarkNamePortName());
    node.AddExecutionInput(executionInputPortName(), {this, &CheckBookmark::Enter});
}

// The comparison is exact and case-sensitive: with "Door" as the current bookmark, "door" leaves
// through the False port.
void CheckBookmark::Enter(Execution& execution) {
    std::optional<std::string> current;
    RunOrLeave(execution, [&] { current = BrindleScriptService::current()->GetCurrentBookmarkName(execution.id()); });
    // A name left empty stands for none, which matches an execution without a bookmark.
    (current.value_or("") == _bookmarkName->GetValue(execution) ? _true : _false)->ExecuteNext(execution);
}

std::string_view CheckBookmark::nodeDescription() const {
    return "Checks if the named bookmark is the current bookmark for the current line of execution. Returns true if "
           "the bookmark matches, and false otherwise.";
}

DESCRIBE(ClearCurrentBookmark) {}

void ClearCurrentBookmark::Execute(Execution* execution) {
    if (execution)
        BrindleScriptService::current()->ClearCurrentBookmark(execution->id());
}

std::string_view ClearCurrentBookmark::nodeDescription() const {
    return "Removes the current bookmark for the current line of execution.";
}

DESCRIBE(ClearAllBookmarks) {}

// The execution is ignored because the target is the whole script, found as the parent of this
// node. Without a node, or with a parent of another type, the pointer is null and nothing is
// cleared.
void ClearAllBookmarks::Execute(Execution*) {
    const auto* script = _node ? dynamic_cast<const BrindleScript*>(_node->parent().Get()) : nullptr;
    if (script)
        BrindleScriptService::current()->ClearAllBookmarks(*script);
}

std::string_view ClearAllBookmarks::nodeDescription() const {
    return "Removes the current bookmark for all currently running lines of execution on this BrindleScript.";
}

/// Hears the answer to one save: its report, or the error that says it failed. Either ends both subscriptions.
class SaveCurrentInstance::SaveWatch final : public Object {
    REFLECTED(SaveWatch, Object);

public:
    explicit SaveWatch(Ref<IGameSessionController> controller) : _controller(controller) {
        controller->onSaveGameInstance.Add(this, &SaveWatch::OnSaveGameInstance);
        controller->onGameInstanceError.Add(this, &SaveWatch::OnGameInstanceError);
    }

    bool isWaitingForSave() const { return _isWaitingForSave; }
    bool wasSaveSuccessful() const { return _wasSaveSuccessful; }

    void Unsubscribe() {
        if (!_controller)
            return;
        _controller->onSaveGameInstance.Remove(this, &SaveWatch::OnSaveGameInstance);
        _controller->onGameInstanceError.Remove(this, &SaveWatch::OnGameInstanceError);
    }

private:
    // An empty error message in the report means success. Unsubscribing first keeps the events of
    // a later save from changing this result.
    void OnSaveGameInstance(Object*, const GameSessionControllerEventArgs& args) {
        Unsubscribe();
        _wasSaveSuccessful = args.errorMessage().empty();
        _isWaitingForSave = false;
    }

    void OnGameInstanceError(Object*, const GameSessionControllerEventArgs& args) {
        // A substring test, so text before or after the phrase still matches. Any other error
        // leaves the watch subscribed and waiting.
        if (args.errorMessage().find(kSaveFailure) == std::string::npos)
            return;
        Unsubscribe();
        _wasSaveSuccessful = false;
        _isWaitingForSave = false;
    }

    Ref<IGameSessionController> _controller;
    // Starts true so that the polling routine waits until one of the handlers clears it.
    bool _isWaitingForSave = true;
    bool _wasSaveSuccessful = false;
};

DESCRIBE(SaveCurrentInstance::SaveWatch) {}
DESCRIBE(SaveCurrentInstance) {}

void SaveCurrentInstance::RegisterPortsInternal(IBrindleScriptNode& node) {
    IEExecutionAction::RegisterPortsInternal(node);
    _successOutputPort = node.AddExecutionOutput("Success", false);
    _failOutputPort = node.AddExecutionOutput("Fail", false);
}

Routine SaveCurrentInstance::IEExecute(Shared<Execution> execution) {
    const Ref<IGameSessionController> controller = RunningGame::gameSessionController();
    const Ref<IGameInstance> instance = controller ? controller->currentInstance() : nullptr;
    bool success = false;
    // With no controller, no instance, or a save already under way, nothing is requested and
    // success stays false, so the run leaves through Fail.
    if (instance && !instance->isSaving()) {
        // Created before the save call so that an answer raised inside that call is still heard;
        // the loop below then ends without yielding a frame.
        const Shared<SaveWatch> watch = MakeShared<SaveWatch>(controller);
        controller->SaveGameInstance();
        while (watch->isWaitingForSave())
            co_yield NextFrame{};
        success = watch->wasSaveSuccessful();
    }
    if (execution)
        (success ? _successOutputPort : _failOutputPort)->ExecuteNext(*execution);
}

} // namespace BrindleTools
