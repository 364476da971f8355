/*
 * Declares a script's node together with the records that store its input values: one record for
 * the node, holding one for each data input. The node object joins the graph's view of a node with
 * the script's view, and passes the actual work to a behaviour that it owns. Type, behaviour, name
 * and port lists are worked out when first asked for and then kept, so several getters change the
 * object.
 */
#pragma once

#include "framework/core/GraphNodeObject.h"
#include "framework/script/IBrindleScriptNode.h"

namespace BrindleTools {

/// The stored value of one data input.
class BrindleScriptDataInputPortSerializationData {
    REFLECTED(BrindleScriptDataInputPortSerializationData);

public:
    BrindleScriptDataInputPortSerializationData() = default;
    // Takes the name and JSON as they are now. The record keeps no link to the port, so later
    // changes to the port do not reach it.
    explicit BrindleScriptDataInputPortSerializationData(DataInputPortBase& port)
        : _name(port.name()), _json(port.ToJson()) {}

    const std::string& portName() const { return _name; }
    const std::string& json() const { return _json; }

private:
    std::string _name;
    std::string _json;
};

/// The stored values of a node's data inputs, in port order.
class BrindleScriptNodeSerializationData {
    REFLECTED(BrindleScriptNodeSerializationData);

public:
    // Open to change because saving appends to this very list; reading goes through it in the same
    // order.
    std::vector<BrindleScriptDataInputPortSerializationData>& serializedInputPorts() { return _ports; }

private:
    std::vector<BrindleScriptDataInputPortSerializationData> _ports;
};

/// A node as a script stores it. It owns the behaviour that its type string names, and the ports that this registers.
class BrindleScriptNodeObject final : public GraphNodeObject, public IBrindleScriptNode {
    REFLECTED(BrindleScriptNodeObject, GraphNodeObject, IBrindleScriptNode);

public:
    using GraphNodeObject::Initialize;
    // Would hide the base class's functions of this name without the using declaration above.
    void Initialize(Own<InternalNode> internalNode) override;

    /// Null while the type string names no node class.
    const Type* internalNodeType();
    // Not a plain getter: it may create the behaviour, or replace an ErrorNode.
    InternalNode& internalNode() override;
    const std::string& internalNodeTypeString() const override { return _nodeType; }
    // Has to be set before the type is first looked up, because a type that was already found is
    // kept.
    void setInternalNodeTypeString(std::string typeString) override { _nodeType = std::move(typeString); }

    std::string nodeName() override;
    const Type& portType() const override;

    Ref<ExecutionInputPort> AddExecutionInput(std::string_view portName, ExecutionHandler handler,
                                              bool nodeEntry = true) override;
    Ref<ExecutionOutputPort> AddExecutionOutput(std::string_view portName, bool nodeExit = true) override;
    void RemovePort(std::string_view portName) override;

    const std::vector<Ref<ExecutionInputPort>>& GetExecutionInputPorts() override;
    const std::vector<Ref<ExecutionOutputPort>>& GetExecutionOutputPorts() override;
    const std::vector<Ref<DataInputPortBase>>& GetDataInputPorts() override;
    const std::vector<Ref<DataOutputPortBase>>& GetDataOutputPorts() override;

private:
    template <class Port>
    using PortCache = std::optional<std::vector<Ref<Port>>>;

    // Returns false, and adds nothing, when the name is taken.
    bool TryAddPort(Own<GraphNodePort> port) override;
    void InitializePortsInternal() override;
    void OnBeforeSerializeInternal(GameData& data) override;
    void OnAfterDeserializeInternal(GameData& data) override;

    void Adopt(Own<InternalNode> internalNode);
    void ReadNode(GameData& data);
    void ReadInput(const BrindleScriptDataInputPortSerializationData& record);
    template <class Port>
    const std::vector<Ref<Port>>& Cached(PortCache<Port>& cache);
    // Must follow every change to the ports. It drops all four lists, whichever kind of port has
    // changed.
    void DropPortCaches();

    // Unset until the node is read or written, which is how ReadNode tells missing data from a
    // node without inputs.
    std::optional<BrindleScriptNodeSerializationData> _nData;
    Own<InternalNode> _internalNode;
    // Not owned. Null until Initialize sets it or the type string is resolved.
    const Type* _internalNodeType = nullptr;
    // Empty until nodeName is first called.
    std::string _nodeName;
    PortCache<DataInputPortBase> _cachedDataInputPorts;
    PortCache<DataOutputPortBase> _cachedDataOutputPorts;
    PortCache<ExecutionInputPort> _cachedExecutionInputPorts;
    PortCache<ExecutionOutputPort> _cachedExecutionOutputPorts;
};

} // namespace BrindleTools
