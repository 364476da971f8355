#pragma once

#include "framework/core/IGraphNode.h"

namespace BrindleTools {

class GameData;

/// One connection, as one of its two nodes stores it.
class GraphNodeConnectionSerializationData {
    REFLECTED(GraphNodeConnectionSerializationData);

public:
    GraphNodeConnectionSerializationData() = default;
    GraphNodeConnectionSerializationData(const GraphNodePort& port, const GraphNodePort& connection);

    const std::string& portName() const { return _name; }
    /// Converts a legacy text id first.
    BTID connectionNodeId();
    const std::string& connectionPortName() const { return _cpNm; }

private:
    std::string _name;
    std::optional<std::string> _cnId;
    BTID _cnNid = BTID::invalid;
    std::string _cpNm;
};

/// The base of every node that a graph stores. It is held in a `Shared`, and loaded on whichever thread loads its
/// graph. A kind of node registers its ports, and keeps its own data in a save tree of its own.
class GraphNodeObject : public Object, public virtual IGraphNode {
    REFLECTED(GraphNodeObject, Object, IGraphNode);

public:
    class GraphNodeSerializationData {
        REFLECTED(GraphNodeSerializationData);

    public:
        std::vector<GraphNodeConnectionSerializationData>& connections() { return _connections; }

    private:
        std::vector<GraphNodeConnectionSerializationData> _connections;
    };

    static constexpr Vector2 defaultNodeSize{260, 100};

    /// The same class and the same id.
    bool Equals(const Object* obj) const;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Replaces its ports with those of `InitializePortsInternal`, unless that has been done.
    void InitializePorts();

    void Initialize(SerializableGraph* parent) override;
    GraphNodePort& RegisterPort(Own<GraphNodePort> port) override;
    void RemovePort(std::string_view portName) override;
    void ClearAllPortConnections() override;
    GraphNodePort* GetPortByName(std::string_view portName) const override;
    GraphNodePort* GetPortAtIndex(int index) const override;
    GraphNodePort* GetPortByID(BTID btid) const override;
    bool TryGetPortByName(std::string_view portName, GraphNodePort*& port) const override;
    bool TryGetPortByID(BTID btid, GraphNodePort*& port) const override;
    bool ContainsPortWithName(std::string_view portName) const override { return GetPortByName(portName); }
    bool ContainsPortWithID(BTID btid) const override { return GetPortByID(btid); }
    bool HasConnectionTo(const IGraphNode& node) const override;
    bool TryGetFirstConnection(const IGraphNode& node, GraphNodePort*& thisPort,
                               GraphNodePort*& otherPort) const override;
    Shared<IGraphNode> Clone() const override;

    Ref<SerializableGraph> parent() const override { return _parent; }
    BTID id() const override;
    void setId(BTID id) override { _nid = id; }
    int portCount() const override { return static_cast<int>(_ports.size()); }
    bool isDeserialized() const override { return _isDeserialized; }
    void setIsDeserialized(bool isDeserialized) override { _isDeserialized = isDeserialized; }
    const std::vector<Own<GraphNodePort>>& ports() const override { return _ports; }
    Vector2 position() const override { return _position; }
    void setPosition(Vector2 position) override { _position = position; }
    Vector2 nodeSize() const override { return _nodeSize; }
    void setNodeSize(Vector2 nodeSize) override { _nodeSize = nodeSize; }
    Rect rect() const override { return {_position, nodeSize()}; }
    bool active() const override { return _active; }
    void setActive(bool active) override { _active = active; }
    const std::string& comments() const override { return _comments; }
    void setComments(std::string comments) override { _comments = std::move(comments); }

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;
    void Deserialize() override;
    void Snap() override;

protected:
    /// Where a kind of node keeps its record in its tree.
    static constexpr const char* _kCategory = "serialized_node";
    static constexpr const char* _kPath = "node_data";

    virtual void InitializePortsInternal() {}
    /// This one records the connections.
    virtual void OnBeforeSerializeInternal(GameData& data);
    /// This one initializes the ports and marks the node as deserialized.
    virtual void OnAfterDeserializeInternal(GameData& data);

    /// The graph, as the subject of a log message.
    const Object* logContext() const { return _parent.handle().object(); }

    /// Before a kind of node writes its own tree: without a class it logs why it writes none.
    bool CanWrite(bool hasClass);
    /// Before a kind of node reads its own tree. Without a class it keeps the tree's text, unless it kept it at an
    /// earlier failure, and throws; with one, a node that failed before reads what it kept then.
    void PrepareToRead(GameData& data, bool hasClass);
    /// After it has read its tree: what an earlier failure kept is no longer needed.
    void FinishReading();

    /// The class of its behaviour, as `TypeIdentifiers` names it.
    std::string _nodeType;
    /// Set while `_nodeType` names no class; `_rcvry` then keeps the text of its tree.
    bool _compileError = false;
    std::string _rcvry = "{}";
    std::string _comments;
    bool _arePortsInitialized = false;

private:
    bool hasLegacyId() const { return _id && !_id->empty(); }
    void ConvertLegacyId() const;

    std::string _name;
    mutable std::optional<std::string> _id;
    mutable BTID _nid = BTID::invalid;
    Vector2 _position;
    std::string _portsJSON = "{}";
    bool _active = true;
    std::optional<GraphNodeSerializationData> _serializedData;

    Ref<SerializableGraph> _parent;
    std::vector<Own<GraphNodePort>> _ports;
    bool _isDeserialized = false;
    Vector2 _nodeSize = defaultNodeSize;
};

} // namespace BrindleTools
