#pragma once

#include "engine/assets/Serialization.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/SerializableGraph.h"

namespace BrindleTools {

/// What the short form of a graph builds with: it collects nodes and their connections, and turns them into the
/// graph's stored text. Whatever is wrong is a content error at the reader's place.
class GraphImporter {
public:
    /// The graph's id becomes its key, which is the same in every run. Read a given "_id" after this.
    GraphImporter(SerializableGraph& graph, FieldReader& reader);

    /// Adds a node whose ports are registered. Its id is the hash of `label`, which no other node may have. The first
    /// node is the graph's entry.
    void Add(Shared<GraphNodeObject> node, std::string_view label);

    GraphNodeObject& GetNode(std::string_view label) const;
    GraphNodePort& GetPort(IGraphNode& node, std::string_view portName) const;
    void Connect(GraphNodePort& from, GraphNodePort& to) const;

    /// Writes the stored text, and loads the graph from it.
    void Store();

    const SerializableGraph::Nodes& nodes() const { return _nodes; }

private:
    Ref<SerializableGraph> _graph;
    FieldReader& _reader;
    SerializableGraph::Nodes _nodes;
    OrderedMap<std::string, Ref<GraphNodeObject>> _nodesByLabel;
    OrderedMap<BTID, std::string> _labelsById;
};

} // namespace BrindleTools
