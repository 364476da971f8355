#pragma once

#include "framework/core/IGraphNode.h"
#include "framework/script/nodes/DataPorts.h"
#include "framework/script/nodes/ExecutionPorts.h"

namespace BrindleTools {

class InternalNode;

/// A node of a script, as its behaviour and the executions see it.
class IBrindleScriptNode : public virtual IGraphNode {
public:
    using IGraphNode::Initialize;
    /// Adopts a behaviour, and has it register its ports.
    virtual void Initialize(Own<InternalNode> internalNode) = 0;

    /// Made on demand: an `ErrorNode` while the type string names no node class.
    virtual InternalNode& internalNode() = 0;
    virtual const std::string& internalNodeTypeString() const = 0;
    virtual void setInternalNodeTypeString(std::string typeString) = 0;

    /// Each appends a port. A name that the node has already is an error, and gives none.
    virtual Ref<ExecutionInputPort> AddExecutionInput(std::string_view portName, ExecutionHandler handler,
                                                      bool nodeEntry = true) = 0;
    virtual Ref<ExecutionOutputPort> AddExecutionOutput(std::string_view portName, bool nodeExit = true) = 0;
    template <class T>
    Ref<DataInputPort<T>> AddDataInput(std::string_view portName, bool showPortIcon = true) {
        return Add<DataInputPort<T>>(portName, showPortIcon);
    }
    template <class T>
    Ref<DataOutputPort<T>> AddDataOutput(std::string_view portName, DataHandler<T> handler) {
        return Add<DataOutputPort<T>>(portName, std::move(handler));
    }

    /// In port order. Each list is good until the node's ports change.
    virtual const std::vector<Ref<ExecutionInputPort>>& GetExecutionInputPorts() = 0;
    virtual const std::vector<Ref<ExecutionOutputPort>>& GetExecutionOutputPorts() = 0;
    virtual const std::vector<Ref<DataInputPortBase>>& GetDataInputPorts() = 0;
    virtual const std::vector<Ref<DataOutputPortBase>>& GetDataOutputPorts() = 0;

protected:
    template <class Port, class... Args>
    Port* Add(std::string_view portName, Args... args) {
        Port* port = Make<Port>(this, std::string(portName), std::move(args)...).Release().Get();
        return TryAddPort(Own<GraphNodePort>::Adopt(port)) ? port : nullptr;
    }

    virtual bool TryAddPort(Own<GraphNodePort> port) = 0;
};

} // namespace BrindleTools
