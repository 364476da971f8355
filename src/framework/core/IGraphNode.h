#pragma once

#include "engine/math/Geometry.h"
#include "framework/core/GraphNodePort.h"

namespace BrindleTools {

class SerializableGraph;

/// A node of a graph. The interface of a kind of node derives from this one virtually. Port names ignore case.
class IGraphNode {
public:
    virtual ~IGraphNode() = default;

    /// The base class of its ports.
    virtual const Type& portType() const = 0;
    /// The first step of a load: takes the graph, and settles its id.
    virtual void Initialize(SerializableGraph* parent) = 0;

    /// Appends the port, whatever its name.
    virtual GraphNodePort& RegisterPort(Own<GraphNodePort> port) = 0;
    virtual void RemovePort(std::string_view portName) = 0;
    virtual void ClearAllPortConnections() = 0;

    /// Each answers null when there is none. A miss by index or id is logged, one by name is not.
    virtual GraphNodePort* GetPortByName(std::string_view portName) const = 0;
    virtual GraphNodePort* GetPortAtIndex(int index) const = 0;
    virtual GraphNodePort* GetPortByID(BTID btid) const = 0;
    virtual bool TryGetPortByName(std::string_view portName, GraphNodePort*& port) const = 0;
    virtual bool TryGetPortByID(BTID btid, GraphNodePort*& port) const = 0;
    virtual bool ContainsPortWithName(std::string_view portName) const = 0;
    virtual bool ContainsPortWithID(BTID btid) const = 0;

    /// To any node with that one's id.
    virtual bool HasConnectionTo(const IGraphNode& node) const = 0;
    /// To that very node, in port order and then connection order.
    virtual bool TryGetFirstConnection(const IGraphNode& node, GraphNodePort*& thisPort,
                                       GraphNodePort*& otherPort) const = 0;

    /// A copy with the same id, a little aside, which is offered to the graph.
    virtual Shared<IGraphNode> Clone() const = 0;

    virtual Ref<SerializableGraph> parent() const = 0;
    virtual BTID id() const = 0;
    virtual void setId(BTID id) = 0;
    virtual int portCount() const = 0;
    virtual bool isDeserialized() const = 0;
    virtual void setIsDeserialized(bool isDeserialized) = 0;
    virtual const std::vector<Own<GraphNodePort>>& ports() const = 0;
    virtual std::string nodeName() = 0;
    virtual Vector2 position() const = 0;
    virtual void setPosition(Vector2 position) = 0;
    virtual Vector2 nodeSize() const = 0;
    virtual void setNodeSize(Vector2 nodeSize) = 0;
    virtual Rect rect() const = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool active) = 0;
    virtual const std::string& comments() const = 0;
    virtual void setComments(std::string comments) = 0;

    /// Writes its own data and its connections into its stored fields.
    virtual void OnBeforeSerialize() = 0;
    /// The second step of a load: reads its own data, and registers its ports.
    virtual void OnAfterDeserialize() = 0;
    /// The third step of a load: makes its connections.
    virtual void Deserialize() = 0;
    /// Moves it to the nearest point of a grid of 10.
    virtual void Snap() = 0;

    /// Its ports of that class, in port order.
    template <class Port>
    std::vector<Ref<Port>> GetPorts() const {
        std::vector<Ref<Port>> found;
        for (const Ref<GraphNodePort>& port : ports()) {
            if (Port* fitting = port.As<Port>())
                found.emplace_back(fitting);
        }
        return found;
    }
};

} // namespace BrindleTools
