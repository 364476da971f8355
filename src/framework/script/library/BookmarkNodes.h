#pragma once

// The nodes that set and test bookmarks, where an interrupted execution picks up again, and the one that saves.

#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

class GameSessionControllerEventArgs;

/// Makes the name the current bookmark of the execution.
class SetBookmark final : public ExecutionAction<std::string> {
    REFLECTED(SetBookmark, ExecutionAction);

public:
    SetBookmark() : ExecutionAction("bookmarkName") {}

    void Execute(Execution* execution, std::string bookmarkName) override;

    std::string_view bookmarkNamePortName() const { return parameterNames()[1]; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return true; }
};

/// Fires "True" when the name is the execution's current bookmark, and "False" otherwise. An empty name matches an
/// execution that has none.
class CheckBookmark final : public ExecutionInternalNode {
    REFLECTED(CheckBookmark, ExecutionInternalNode);

public:
    virtual std::string_view bookmarkNamePortName() const { return "BookmarkName"; }
    virtual std::string_view trueExecutionOutputPortName() const { return "True"; }
    virtual std::string_view falseExecutionOutputPortName() const { return "False"; }

    Types GetDataInputPortTypes() const override { return {}; }
    Types GetDataOutputPortTypes() const override { return {}; }
    std::string_view nodeDescription() const override;
    bool drawExecutionPortNames() const override { return true; }

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;
    void Enter(Execution& execution);

    Ref<ExecutionOutputPort> _true;
    Ref<ExecutionOutputPort> _false;
    Ref<DataInputPort<std::string>> _bookmarkName;
};

class ClearCurrentBookmark final : public ExecutionAction<> {
    REFLECTED(ClearCurrentBookmark, ExecutionAction);

public:
    void Execute(Execution* execution) override;

    std::string_view nodeDescription() const override;
};

/// Of every running execution of this node's script.
class ClearAllBookmarks final : public ExecutionAction<> {
    REFLECTED(ClearAllBookmarks, ExecutionAction);

public:
    void Execute(Execution* execution) override;

    std::string_view nodeDescription() const override;
};

/// Saves the game instance, and fires "Success" or "Fail" before "Complete".
class SaveCurrentInstance final : public IEExecutionAction<> {
    REFLECTED(SaveCurrentInstance, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution> execution) override;

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

private:
    /// The answer of one save, which each run keeps for itself.
    class SaveWatch;

    Ref<ExecutionOutputPort> _successOutputPort;
    Ref<ExecutionOutputPort> _failOutputPort;
};

} // namespace BrindleTools
