#pragma once

// Debug output, and nodes that stand in for work still to be done.

#include "engine/core/Log.h"
#include "framework/dialogue/DialogueReferences.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/ExecutionActionMirror.h"

namespace BrindleTools {

/// Writes "ID: message" with the script as context. `Assert` writes nothing.
class DebugLog final : public ExecutionAction<std::string, LogLevel> {
    REFLECTED(DebugLog, ExecutionAction);

public:
    DebugLog() : ExecutionAction("message", "logType") {}
    void Execute(Execution* execution, std::string message, LogLevel logType) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// Writes the message alone. `Assert` writes nothing.
class DebugLogMirror final : public ExecutionActionMirror<std::string, LogLevel> {
    REFLECTED(DebugLogMirror, ExecutionActionMirror);

public:
    DebugLogMirror() : ExecutionActionMirror("message", "logType") {}
    void Execute(Execution& execution, std::string message, LogLevel logType) override;
};

/// Does nothing, whatever its description says.
class DebugLogExecutionId final : public ExecutionAction<> {
    REFLECTED(DebugLogExecutionId, ExecutionAction);

public:
    void Execute(Execution*) override {}
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// Marks a place in a graph that is still to be written. It does nothing.
class ToDo final : public ExecutionAction<std::string, bool> {
    REFLECTED(ToDo, ExecutionAction);

public:
    ToDo() : ExecutionAction("todoDescription", "done") {}
    void Execute(Execution*, std::string, bool) override {}
    std::string_view toDoDescriptionPortName() const { return parameterNames()[1]; }
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// Logs an error for each listed node that is not running, or that is when it should not be. The ids are decimal.
class AssertNodesRunning final : public ExecutionAction<std::vector<std::string>, bool> {
    REFLECTED(AssertNodesRunning, ExecutionAction);

public:
    AssertNodesRunning() : ExecutionAction("nodeIds", "running") {}
    void Execute(Execution* execution, std::vector<std::string> nodeIds, bool running) override;
    bool drawDataInputPortNames() const override { return true; }
};

/// Fails whenever it runs: it was never written.
class MiniParseNode final : public ExecutionAction<std::string, DialoguePackageReference> {
    REFLECTED(MiniParseNode, ExecutionAction);

public:
    MiniParseNode() : ExecutionAction("dialogue", "dialoguePackage") {}
    void Execute(Execution*, std::string, DialoguePackageReference) override;
    bool drawDataPortNames() const override { return false; }
};

/// Whether the build's custom defines hold the text exactly.
class IsDefinedInBuildScheme final : public ComputeNode<bool, std::string> {
    REFLECTED(IsDefinedInBuildScheme, ComputeNode);

public:
    IsDefinedInBuildScheme() : ComputeNode("define") {}
    bool Execute(Execution&, std::string define) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

} // namespace BrindleTools
