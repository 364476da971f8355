/*
 * Gives scripts ways to write to the log, to check which nodes an execution is running, and to ask
 * about build defines. The logging nodes choose a Log call from the level they are given, and the
 * node check reports its mismatches only as log errors. The define query reads the BuildManager
 * instance each time it runs and hands back a bool.
 */
#include "framework/script/library/DebugNodes.h"

#include "engine/core/Exception.h"
#include "framework/core/BuildManager.h"
#include "framework/core/NodeAttributes.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/IBrindleScriptNode.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(DebugLog) {
    type.Attribute(TimelineNodeAttribute{});
}

void DebugLog::Execute(Execution* execution, std::string message, LogLevel logType) {
    // Prefixes the message with the node's id so that a log entry can be traced to its node;
    // without a node, "hello" becomes ": hello".
    const std::string text = Format("{0}: {1}", _node ? _node->id().ToString() : "", message);
    const Object* context = execution ? execution->brindleScript().Get() : nullptr;
    switch (logType) {
    case LogLevel::Error: return Log::Error(text, context);
    case LogLevel::Warning: return Log::Warning(text, context);
    // The exception is built only to be handed to the log; it is not thrown here.
    case LogLevel::Exception: return Log::Exception(InvalidOperation(text), context);
    case LogLevel::Log: return Log::Info(text, context);
    case LogLevel::Assert: return;
    }
}

std::string_view DebugLog::nodeDescription() const {
    return "Prints a message to the console with the specified log type.";
}

DESCRIBE(DebugLogMirror) {
    type.Attribute(DepreciatedNodeAttribute{}).Attribute(HideNodeInMenu{});
}

// Unlike DebugLog, passes the message on unchanged, with neither a node id nor a context object.
void DebugLogMirror::Execute(Execution&, std::string message, LogLevel logType) {
    switch (logType) {
    case LogLevel::Error: return Log::Error(message);
    case LogLevel::Warning: return Log::Warning(message);
    case LogLevel::Log: return Log::Info(message);
    case LogLevel::Exception: return Log::Exception(InvalidOperation(message));
    case LogLevel::Assert: return;
    }
}

DESCRIBE(DebugLogExecutionId) {}

std::string_view DebugLogExecutionId::nodeDescription() const {
    return "Prints the current execution id to the console.";
}

DESCRIBE(ToDo) {}

std::string_view ToDo::nodeDescription() const {
    return "Stands in for something that has not been implemented yet. Its description is printed when it runs, and "
           "execution carries on.";
}

DESCRIBE(AssertNodesRunning) {}

void AssertNodesRunning::Execute(Execution* execution, std::vector<std::string> nodeIds, bool running) {
    Log::Warning(Format("Checking execution from node \"{0}\".", _node ? _node->id().ToString() : ""));
    for (const std::string& text : nodeIds) {
        BTID id;
        // Text that does not parse as an id is passed over, with no log entry of its own.
        if (!BTID::TryParse(text, id))
            continue;
        // Without an execution nothing counts as found, so a true running flag reports an error
        // for each parsable id and a false one reports none. Null entries among the current nodes
        // are skipped.
        const bool found = execution && std::ranges::any_of(execution->currentNodes(),
                                                            [&](const auto& node) { return node && node->id() == id; });
        if (running && !found)
            Log::Error(Format("Expected node with id \"{0}\" to be running, but it is not running.", id.ToString()));
        else if (!running && found)
            Log::Error(Format("Expected node with id \"{0}\" to not be running, but it was found to be running.",
                              id.ToString()));
    }
}

DESCRIBE(MiniParseNode) {}

void MiniParseNode::Execute(Execution*, std::string, DialoguePackageReference) {
    throw InvalidOperation("The method or operation is not implemented.");
}

DESCRIBE(IsDefinedInBuildScheme) {}

// Matches a whole define, case included: "DEMO" is not found in a list that holds only "DEMO_EU".
// Without a BuildManager the answer is false.
bool IsDefinedInBuildScheme::Execute(Execution&, std::string define) {
    const BuildManager* manager = BuildManager::instance();
    if (!manager)
        return false;
    // Held in a local so that the search and its end iterator refer to the same vector.
    const std::vector<std::string> defines = manager->customDefines();
    return std::ranges::find(defines, define) != defines.end();
}

std::string_view IsDefinedInBuildScheme::nodeDescription() const {
    return "Returns true if the current BuildScheme has the given string defined.";
}

} // namespace BrindleTools
