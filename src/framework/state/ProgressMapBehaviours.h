#pragma once

#include "framework/state/ProgressMapNodeObject.h"

/// The kinds of node that a progress map has. The game reads only their ports; the rest is for a map editor.
namespace BrindleTools::ProgressMaps {

struct NodeNameAttribute {
    std::string_view nodeName;
};

struct NodeCategoryAttribute {
    std::string_view category;
};

/// The behaviour of one node.
class InternalNode : public Object {
    REFLECTED(InternalNode, Object);

public:
    void Initialize(IProgressMapNode& node) { _node = node; }
    void RegisterPorts() { RegisterPortsInternal(*_node); }
    /// Write and read what it keeps in its node's tree.
    virtual void OnBeforeSerialize(GameData&) {}
    virtual void OnAfterDeserialize(GameData&) {}
    void PrintExceptionInformation(const std::exception& exception) const;

    const Type& internalNodeType() const { return runtimeType(); }
    /// The invocation method, if its own class declares it.
    const Member* methodInfo() const;
    std::vector<std::string> parameterNames() const;

    virtual std::string_view invocationMethodName() const { return "Execute"; }
    virtual bool showDeleteIcon() const { return true; }
    virtual bool canDeactivate() const { return false; }
    virtual bool showRefreshIcon() const { return false; }
    virtual bool showTogglePortDataIcon() const { return true; }
    virtual bool canEditComments() const { return true; }
    virtual std::optional<std::string_view> nodeDescription() const { return std::nullopt; }
    virtual bool showDebugIcon() const { return true; }

protected:
    virtual void RegisterPortsInternal(IProgressMapNode& node) = 0;

    Ref<IProgressMapNode> _node;
};

class BaseProgressionSource : public InternalNode {
    REFLECTED(BaseProgressionSource, InternalNode);

public:
    std::string_view invocationMethodName() const override { return "Begin"; }
    virtual std::string outputName() const { return "Entry"; }
};

/// Has one output and no input.
class ProgressionSource : public BaseProgressionSource {
    REFLECTED(ProgressionSource, BaseProgressionSource);

public:
    virtual void Begin(const Progression& progression) = 0;

protected:
    void RegisterPortsInternal(IProgressMapNode& node) override;

    Ref<ProgressionOutputPort> _outputPort;
};

/// The state in which a map begins.
class ProgressionEntry final : public ProgressionSource {
    REFLECTED(ProgressionEntry, ProgressionSource);

public:
    void Begin(const Progression&) override {}
    std::string outputName() const override { return "Start"; }
    bool showDeleteIcon() const override { return false; }
    bool showTogglePortDataIcon() const override { return false; }
};

class BaseProgressionSink : public InternalNode {
    REFLECTED(BaseProgressionSink, InternalNode);

public:
    std::string_view invocationMethodName() const override { return "Complete"; }
    virtual std::string inputName() const { return "Complete"; }
};

/// Has one input and no output.
class ProgressionSink : public BaseProgressionSink {
    REFLECTED(ProgressionSink, BaseProgressionSink);

public:
    virtual void Complete(const Progression& progression) = 0;

protected:
    void RegisterPortsInternal(IProgressMapNode& node) override;

    Ref<ProgressionInputPort> _inputPort;
};

/// A state that nothing follows.
class ProgressionEndpoint final : public ProgressionSink {
    REFLECTED(ProgressionEndpoint, ProgressionSink);

public:
    void Complete(const Progression&) override {}
    bool showTogglePortDataIcon() const override { return false; }
};

/// An ordinary state, with the input "In" and the outputs "Out_1" and on.
class ProgressBranch : public InternalNode {
    REFLECTED(ProgressBranch, InternalNode);

public:
    explicit ProgressBranch(int outputPortCount = 1) : _outputPortCount(outputPortCount) {}

    /// The ports follow a new count when the node is next written and read.
    int outputPortCount() const { return _outputPortCount; }
    void setOutputPortCount(int count) { _outputPortCount = count; }
    void AddMissingOutputPorts();

    void OnBeforeSerialize(GameData& data) override;
    void OnAfterDeserialize(GameData& data) override;

    virtual std::string progressInputPortName() const { return "In"; }
    virtual std::string progressOutputPortName() const { return "Out"; }

protected:
    void RegisterPortsInternal(IProgressMapNode& node) override;

private:
    static constexpr const char* _outputPortCategory = "output_port";
    static constexpr const char* _outputPortCountKey = "output_port_count";

    /// `number` counts from 1.
    std::string OutputPortName(int number) const;

    Ref<ProgressionInputPort> _progressInputPort;
    int _outputPortCount;
};

} // namespace BrindleTools::ProgressMaps
