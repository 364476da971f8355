#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "framework/core/GraphNodeObject.h"

#include <atomic>
#include <mutex>

namespace BrindleTools {

/// An asset that stores its nodes as one text, and makes them from that at once, over frames or on a worker.
class SerializableGraph : public Asset {
    REFLECTED(SerializableGraph, Asset);

public:
    using Nodes = std::vector<Shared<GraphNodeObject>>;

    SerializableGraph();

    /// Made now if it has none.
    const std::string& id() const;
    void setId(std::string id) { _id = std::move(id); }
    bool isDeserialized() const { return _isDeserialized; }
    bool globalLock() const { return _globalLock; }
    void setGlobalLock(bool globalLock) { _globalLock = globalLock; }

    /// A copy, which a later load leaves as it is. A walk that runs no script may go over the graph itself.
    Nodes nodes() const { return _nodeObjects; }
    int nodeCount() const { return static_cast<int>(_nodeObjects.size()); }
    Nodes::const_iterator begin() const { return _nodeObjects.begin(); }
    Nodes::const_iterator end() const { return _nodeObjects.end(); }

    /// The first node unless another was chosen. Null for an empty graph, and with an error when it is missing.
    IGraphNode* entryNode();
    void setEntryNode(IGraphNode* node);
    void ResetEntry() { _entryNode = nullptr; }

    /// Null, with a warning, when there is none.
    IGraphNode* GetNode(BTID btid) const;
    bool ContainsNode(const IGraphNode& node) const;
    bool ContainsNode(BTID id) const { return FindNode(id) != nullptr; }
    void MapNodes(const Action<IGraphNode&>& mapFunction) const;

    /// Waits for a worker that is loading it. A failure is logged and thrown on.
    void DeserializeImmediately(bool force);
    /// Has the asset service run `IEDeserializeCoroutine`.
    void BeginSynchronousDeserialize();
    void InterruptDeserializeAndDeserializeImmediately();
    /// One step of one node in each frame. It gives way to any other load.
    Routine IEDeserializeCoroutine();
    /// On a worker. Ends at once when the graph is loaded, or is with a worker already.
    Routine IEDeserializeAsync();
    Routine IEDeserialize();

    /// Writes the nodes into the stored text.
    void SerializeNodes();

    /// The class or interface of its nodes.
    virtual const Type& nodeType() const = 0;

    // The editing operations.
    virtual void Initialize() { Refresh(); }
    virtual void AddNode(Shared<IGraphNode>) {}
    virtual void RemoveNode(IGraphNode&) {}
    virtual void RemoveNodes(const std::vector<Ref<IGraphNode>>&) {}
    virtual void Refresh() {}

protected:
    /// After its stored fields have been read or copied.
    virtual void OnAfterDeserializeInternal() {}

    /// The first with that id; null, without a message, when there is none.
    IGraphNode* FindNode(BTID id) const;

private:
    friend class GraphImporter;

    static constexpr int kNoThread = 0x7FFFFFFF;

    void OnAfterDeserialize() { OnAfterDeserializeInternal(); }

    bool allChildrenDeserialized() const;
    Shared<GameData> ClaimGameData() const;
    void ReadNodeList();
    void LoadNodes();
    void LoadOnWorker();
    void WriteNodes(const Nodes& nodes);
    void OnRuntimeInitialized();
    void SettleEntryId();

    std::string _nodeObjectsJson;
    std::string _entryId;
    BTID _entryNid = BTID::invalid;
    mutable std::string _id;
    bool _globalLock = false;

    std::recursive_mutex _deserializationLock;
    int _deserializationThreadId = kNoThread;
    bool _isDeserializationInterrupted = false;
    std::atomic<bool> _isDeserialized = false;
    Nodes _nodeObjects;
    Ref<IGraphNode> _entryNode;
};

} // namespace BrindleTools
