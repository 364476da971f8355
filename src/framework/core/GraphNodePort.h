#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/core/BTID.h"

#include <optional>
#include <string>
#include <vector>

namespace BrindleTools {

class IGraphNode;

/// A named end of a node's connections, which are always listed on both sides. Ports are not stored: a node registers
/// them again on every load.
class GraphNodePort : public Object {
    REFLECTED(GraphNodePort, Object);

public:
    using Connections = std::vector<Ref<GraphNodePort>>;

    static constexpr Vector2 defaultSize{18, 18};

    /// Of "NODE_PORT". The port's name counts only up to its first underscore, and stored bindings rely on that.
    static BTID IDToBTID(std::string_view myID);

    /// Derives its id from its node's id and its name.
    void Initialize();

    /// Invalid until it is initialized or read.
    BTID id() const { return _nid; }
    void setId(BTID id) { _nid = id; }
    const std::string& name() const { return _name; }
    Ref<IGraphNode> parent() const { return _parent; }
    Vector2 offset() const { return _offset; }
    void setOffset(Vector2 offset) { _offset = offset; }
    Vector2 position() const;

    /// In the order in which they were made.
    const Connections& connections() const { return _connections; }
    void setConnections(Connections connections) { _connections = std::move(connections); }
    int connectionCount() const { return static_cast<int>(_connections.size()); }
    bool hasConnection() const { return !_connections.empty(); }
    /// Null outside the list.
    GraphNodePort* GetConnection(int index) const;
    GraphNodePort* mainConnection() const { return GetConnection(0); }
    bool IsConnectedTo(const GraphNodePort& port) const;

    /// Does nothing when either port refuses.
    void AddConnection(GraphNodePort& port);
    void RemoveConnection(GraphNodePort* port);
    void ClearAllConnections();

    virtual std::string_view icon() const { return "port_default.psd"; }
    virtual Vector2 size() const { return defaultSize; }
    /// What it carries.
    virtual const Type& dataType() const = 0;
    /// Asked of both ports before they are connected. A port may drop connections here to make room.
    virtual bool IsConnectionValidTo(GraphNodePort&) { return true; }
    virtual Color GetConnectionColor(int i) const;
    virtual std::optional<std::string_view> GetConnectionIcon(int) const { return std::nullopt; }

protected:
    GraphNodePort(IGraphNode* parent, std::string name, Vector2 offset = {});

    BTID _nid = BTID::invalid;
    std::string _name;

private:
    bool IsConnectionEverValidTo(const GraphNodePort& port) const;

    Ref<IGraphNode> _parent;
    Connections _connections;
    Vector2 _offset;
};

} // namespace BrindleTools
