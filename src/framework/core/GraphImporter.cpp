/*
 * Builds a graph from labelled nodes. Nodes are added first, then looked up by label and joined
 * through their ports, and `Store` comes last, because it writes out what has been collected and
 * reloads the graph from that. Errors go to the reader's `Fail`, which the lookups rely on not to
 * return.
 */
#include "framework/core/GraphImporter.h"

#include "engine/core/Strings.h"

namespace BrindleTools {

GraphImporter::GraphImporter(SerializableGraph& graph, FieldReader& reader) : _graph(graph), _reader(reader) {
    if (!graph.key().empty())
        graph.setId(graph.key());
}

void GraphImporter::Add(Shared<GraphNodeObject> node, std::string_view label) {
    const BTID id = BTID::FromHashString(label);
    // A failed insertion leaves the earlier label in place, which tells a repeated label from two
    // labels whose hashes collide.
    if (const auto [taken, isNew] = _labelsById.emplace(id, std::string(label)); !isNew) {
        _reader.Fail(taken->second == label ? Format("there is another \"{0}\"", label)
                                            : Format("\"{0}\" has the same id as \"{1}\"", label, taken->second));
    }
    // The id is set before `Initialize`, which gives a new one to a node that has none.
    node->setId(id);
    node->Initialize(_graph.Get());
    _nodesByLabel[label] = node;
    _nodes.push_back(std::move(node));
}

GraphNodeObject& GraphImporter::GetNode(std::string_view label) const {
    const Ref<GraphNodeObject>* node = _nodesByLabel.TryGet(label);
    if (!node)
        _reader.Fail(Format("there is no \"{0}\" in this graph", label));
    return **node;
}

GraphNodePort& GraphImporter::GetPort(IGraphNode& node, std::string_view portName) const {
    if (GraphNodePort* port = node.GetPortByName(portName))
        return *port;
    std::vector<std::string> names;
    for (const Ref<GraphNodePort>& port : node.ports())
        names.push_back(port->name());
    _reader.Fail(Format("{0} has no port \"{1}\"; it has {2}", node.nodeName(), portName, Strings::Join(names, ", ")));
}

void GraphImporter::Connect(GraphNodePort& from, GraphNodePort& to) const {
    from.AddConnection(to);
    // Whether the ports accepted each other is read back from the connection itself. The checks
    // after it just choose the message.
    if (from.IsConnectedTo(to))
        return;
    if (from.parent() == to.parent())
        _reader.Fail("a node cannot be connected to itself");
    _reader.Fail(Format("\"{0}\" ({1}) cannot be connected to \"{2}\" ({3})", from.name(), from.dataType().name(),
                        to.name(), to.dataType().name()));
}

void GraphImporter::Store() {
    _graph->WriteNodes(_nodes);
    _graph->setEntryNode(_nodes.empty() ? nullptr : _nodes.front().Get());
    _graph->DeserializeImmediately(true);
}

} // namespace BrindleTools
