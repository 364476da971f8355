#pragma once

#include "framework/script/Execution.h"
#include "framework/script/IBrindleScriptNode.h"

namespace BrindleTools {

class BrindleScriptEventArgs;
class GameData;

/// What a node class is called, in place of the words of its name.
struct NodeNameAttribute {
    std::string_view nodeName;
};

/// Where an editor's menu offers a node class: "Math/Logic/Compare Floats".
struct NodeCategoryAttribute {
    std::string_view category;
    std::string_view commonCategory = {};
    std::vector<std::string_view> additionalCategories = {};
};

/// Names the class that draws an object in an editor.
struct CustomObjectDrawerAttribute {
    const Type* type = nullptr;
};

/// The behaviour of a script node: its ports and its work. One object serves every execution of the script, so what
/// belongs to one of them is kept under its id. It may be made, and register its ports, on a worker.
///
/// Most nodes derive from one of the families; docs/SCRIPTS.md shows how.
class InternalNode : public Object {
    REFLECTED(InternalNode, Object);

public:
    using Types = std::vector<const Type*>;

    /// Whether an object input is missing or destroyed. A node then skips its work without a word.
    static bool CheckInputForNull(const RefBase& input) { return !input; }

    void Initialize(IBrindleScriptNode& node) { _node = node; }
    /// Empty for a node that a timeline clip runs.
    const Ref<IBrindleScriptNode>& node() const { return _node; }
    const Type& internalNodeType() const { return runtimeType(); }

    /// Of the method that does its work, the leading ones too. The others name its data ports.
    const std::vector<std::string_view>& parameterNames() const { return _parameterNames; }
    virtual std::string_view invocationMethodName() const { return "Execute"; }
    /// The output that the next step of a short form follows. Without such a port, it follows all of them.
    virtual std::string_view mainOutputName() const { return {}; }

    virtual void RegisterPorts() { RegisterPortsInternal(*_node); }
    virtual void OnBeforeSerialize(GameData&) {}
    /// Its stored inputs have been read, so ports that depend on them are added here.
    virtual void OnAfterDeserialize(GameData&) {}

    /// The execution is about to be interrupted, stopped or completed, and waits until the node has left it.
    virtual void InterruptExecution(Execution&, [[maybe_unused]] bool immediate) {}
    /// Every node of the script hears of these, running or not, once they have happened.
    virtual void OnInterrupt([[maybe_unused]] Object* sender, const BrindleScriptEventArgs&) {}
    virtual void OnStop([[maybe_unused]] Object* sender, const BrindleScriptEventArgs&) {}

    /// Logs an exception from its work, with the node's name and id.
    void PrintExceptionInformation(const std::exception& exception) const;

    // What a graph editor would ask. The game reads none of it.
    virtual Types GetDataInputPortTypes() const = 0;
    virtual Types GetDataOutputPortTypes() const = 0;
    virtual bool hasExecutionInputPorts() const = 0;
    virtual bool hasExecutionOutputPorts() const = 0;
    virtual std::string_view nodeDescription() const { return {}; }
    virtual bool drawAllPortNames() const { return false; }
    virtual bool drawExecutionPortNames() const { return false; }
    virtual bool drawDataPortNames() const { return true; }
    virtual bool drawExecutionOutputPortNames() const { return false; }
    virtual bool drawExecutionInputPortNames() const { return false; }
    virtual bool drawDataOutputPortNames() const { return false; }
    virtual bool drawDataInputBasicTypePortNames() const { return false; }
    virtual bool drawDataInputPortNames() const { return false; }
    virtual bool showDeleteIcon() const { return true; }
    virtual bool canDeactivate() const { return false; }
    virtual bool showRefreshIcon() const { return false; }
    virtual bool showTogglePortDataIcon() const { return true; }
    virtual bool canEditComments() const { return true; }

protected:
    virtual void RegisterPortsInternal(IBrindleScriptNode& node) = 0;

    /// The names must be string literals.
    void setParameterNames(std::initializer_list<std::string_view> names);

    /// Runs the work of an entry that nothing guards. If it throws, the node leaves the execution before the exception
    /// goes on, or an interruption would wait for it for ever.
    template <class Work>
    void RunOrLeave(Execution& execution, Work work) {
        try {
            work();
        } catch (...) {
            execution.RemoveNode(_node);
            throw;
        }
    }

    Ref<IBrindleScriptNode> _node;

private:
    std::vector<std::string_view> _parameterNames;
};

/// A node that control passes through.
class ExecutionInternalNode : public InternalNode {
    REFLECTED(ExecutionInternalNode, InternalNode);

public:
    virtual std::string_view executionOutputPortName() const { return "Out"; }
    virtual std::string_view executionInputPortName() const { return "In"; }

    std::string_view mainOutputName() const override { return executionOutputPortName(); }
    bool hasExecutionInputPorts() const override { return true; }
    bool hasExecutionOutputPorts() const override { return true; }
};

/// A node without execution ports.
class ComputationalInternalNode : public InternalNode {
    REFLECTED(ComputationalInternalNode, InternalNode);

public:
    bool hasExecutionInputPorts() const override { return false; }
    bool hasExecutionOutputPorts() const override { return false; }
};

/// Stands in for a node whose class is unknown. It has no ports.
class ErrorNode final : public InternalNode {
    REFLECTED(ErrorNode, InternalNode);

public:
    Types GetDataInputPortTypes() const override { return {}; }
    Types GetDataOutputPortTypes() const override { return {}; }
    bool hasExecutionInputPorts() const override { return false; }
    bool hasExecutionOutputPorts() const override { return false; }

private:
    void RegisterPortsInternal(IBrindleScriptNode&) override {}
};

} // namespace BrindleTools
