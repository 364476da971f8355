/*
 * Declares what a progress map asks of its nodes and the one class that provides it. The interface
 * adds a behaviour, progression ports and a state name to the general graph node. The class owns
 * its behaviour and leaves the ports to the graph node base, reaching them by name or by type.
 * What it stores is a list of port texts beside the behaviour's own data.
 */
#pragma once

#include "framework/core/GraphNodeObject.h"
#include "framework/state/ProgressMapPorts.h"

namespace BrindleTools {

namespace ProgressMaps {
// A declaration is enough here, as this header handles behaviours through pointers and Own.
class InternalNode;
}

/// One state of a progress map. Its behaviour says what ports it has.
class IProgressMapNode : public virtual IGraphNode {
public:
    using IGraphNode::Initialize;
    /// Takes its behaviour, which registers its ports.
    virtual void Initialize(Own<ProgressMaps::InternalNode> behaviour) = 0;
    /// Null when its stored class is unknown.
    virtual ProgressMaps::InternalNode* internalNode() = 0;
    // In the class below this is the stored text, renewed when the node is written, so it can lag
    // behind a behaviour that was just handed over.
    virtual const std::string& internalNodeTypeString() const = 0;
    /// How many progression inputs it has.
    virtual int parameterCount() const = 0;

    /// Null, with an error, when it has a port of that name.
    virtual ProgressionInputPort* AddProgressionInputPort(std::string portName, ProgressionHandler handler) = 0;
    // The name is tested without regard to direction, so an output cannot take the name of an
    // input. The result is null then.
    virtual ProgressionOutputPort* AddProgressionOutputPort(std::string portName) = 0;
    // A name that no port has is logged as an error, and nothing is removed.
    virtual void RemoveProgressionOutputPort(std::string_view portName) = 0;
    virtual void RemoveProgressionInputPort(std::string_view portName) = 0;
    /// In port order.
    virtual std::vector<Ref<ProgressionInputPort>> GetProgressionInputPorts() const = 0;
    virtual std::vector<Ref<ProgressionOutputPort>> GetProgressionOutputPorts() const = 0;

    // The name of this one state, whereas nodeName() tells its kind.
    virtual const std::string& progressStateName() const = 0;
    virtual void setProgressStateName(std::string name) = 0;
};

class ProgressMapNodeObject final : public GraphNodeObject, public IProgressMapNode {
    REFLECTED(ProgressMapNodeObject, GraphNodeObject, IProgressMapNode);

public:
    struct ProgressMapNodeSerializationData {
        REFLECTED(ProgressMapNodeSerializationData);

        struct ProgressMapPortPortSerializationData {
            REFLECTED(ProgressMapPortPortSerializationData);

            // The key by which a stored text finds its port on reading, so renaming a port in a
            // behaviour cuts it off from its older data.
            std::string _portName;
            // The whole output of the port's ToJson, kept as text inside the node's record.
            std::string _json;
        };

        std::vector<ProgressMapPortPortSerializationData> _serializedPorts;
    };

    /// Null when it is unknown, or no class of behaviour.
    const Type* internalNodeType() const;

    const Type& portType() const override;
    /// Of its kind, not of its state.
    std::string nodeName() override;

    using GraphNodeObject::Initialize;
    void Initialize(Own<ProgressMaps::InternalNode> behaviour) override;
    // Not a plain getter: the first call may create the behaviour from the stored type.
    ProgressMaps::InternalNode* internalNode() override;
    const std::string& internalNodeTypeString() const override { return _nodeType; }
    // Collects the ports anew at each call, so it follows additions and removals.
    int parameterCount() const override { return static_cast<int>(GetProgressionInputPorts().size()); }
    ProgressionInputPort* AddProgressionInputPort(std::string portName, ProgressionHandler handler) override;
    ProgressionOutputPort* AddProgressionOutputPort(std::string portName) override;
    void RemoveProgressionOutputPort(std::string_view portName) override { RemoveExistingPort(portName); }
    void RemoveProgressionInputPort(std::string_view portName) override { RemoveExistingPort(portName); }
    std::vector<Ref<ProgressionInputPort>> GetProgressionInputPorts() const override;
    std::vector<Ref<ProgressionOutputPort>> GetProgressionOutputPorts() const override;
    const std::string& progressStateName() const override { return _displayName; }
    void setProgressStateName(std::string name) override { _displayName = std::move(name); }

private:
    static constexpr const char* _kPath = "progress_map_data";

    void InitializePortsInternal() override;
    void OnBeforeSerializeInternal(GameData& data) override;
    void OnAfterDeserializeInternal(GameData& data) override;

    // Defined in the source file, so it can be used just there.
    template <class Port>
    Port* AddPort(Own<Port> port);
    void RemoveExistingPort(std::string_view portName);
    void Read(GameData& data);
    void ReadPorts(const ProgressMapNodeSerializationData& record);

    std::string _displayName = "[PROGRESS STATE NAME]";
    // Empty until it is handed over or first asked for. Code that uses it directly must have
    // called internalNode() or Initialize before.
    Own<ProgressMaps::InternalNode> _internalNode;
};

} // namespace BrindleTools
