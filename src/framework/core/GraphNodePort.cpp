/*
 * Makes and breaks links between ports so that both ends agree: `AddConnection` asks both ports
 * and then appends to both lists, and the removing methods erase from both. Ids are not random but
 * hashed from the node's id and the port's name, so a port registered again under the same name
 * gets the same id.
 */
#include "framework/core/GraphNodePort.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/ColorPalettes.h"
#include "framework/core/IGraphNode.h"
#include "framework/core/TypeIdentifiers.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(GraphNodePort) {
    type.Attribute(TypeIdentifierAttribute{"__gnp"});
}

GraphNodePort::GraphNodePort(IGraphNode* parent, std::string name, Vector2 offset)
    : _name(std::move(name)), _parent(parent), _offset(offset) {}

// "7_in" hashes "7" and "in" separately and XORs the results; "7_in_a" gives the same id, since
// the third part is never read. Text without a second part makes `at(1)` throw.
BTID GraphNodePort::IDToBTID(std::string_view myID) {
    const std::vector<std::string> parts = Strings::Split(myID, '_');
    return BTID(BTID::FromHashString(parts.at(0)).id() ^ BTID::FromHashString(parts.at(1)).id());
}

void GraphNodePort::Initialize() {
    // Needs a parent, and the parent's final id: a later change of that id does not reach `_nid`.
    _nid = IDToBTID(Format("{0}_{1}", _parent->id(), _name));
}

Vector2 GraphNodePort::position() const {
    return _parent ? _parent->position() + _offset : _offset;
}

GraphNodePort* GraphNodePort::GetConnection(int index) const {
    return index >= 0 && index < connectionCount() ? _connections[index].Get() : nullptr;
}

bool GraphNodePort::IsConnectedTo(const GraphNodePort& port) const {
    return std::ranges::any_of(_connections, [&](const Ref<GraphNodePort>& other) { return other == &port; });
}

void GraphNodePort::AddConnection(GraphNodePort& port) {
    // The virtual checks may drop connections, so each port's duplicate check runs after its own
    // virtual check and sees the list as that left it.
    if (!IsConnectionValidTo(port) || !IsConnectionEverValidTo(port) || !port.IsConnectionValidTo(*this) ||
        !port.IsConnectionEverValidTo(*this))
        return;
    _connections.emplace_back(port);
    port._connections.emplace_back(this);
}

void GraphNodePort::RemoveConnection(GraphNodePort* port) {
    if (!port)
        return Log::Warning("Provided port is null. No action taken.");
    std::erase(_connections, Ref<GraphNodePort>(port));
    std::erase(port->_connections, Ref<GraphNodePort>(this));
}

void GraphNodePort::ClearAllConnections() {
    // `RemoveConnection` erases from `_connections`, which would invalidate a loop over that same
    // list. Moving the list out first leaves the member empty, and the peers still lose their
    // entries.
    for (const Ref<GraphNodePort>& port : std::exchange(_connections, {})) {
        if (port)
            RemoveConnection(port.Get());
    }
}

Color GraphNodePort::GetConnectionColor(int) const {
    return ColorPalettes::FlatColorPalette::concrete6;
}

bool GraphNodePort::IsConnectionEverValidTo(const GraphNodePort& port) const {
    // Refuses the port itself, another port of the same node, and a second link to the same port.
    return &port != this && port._parent != _parent && !IsConnectedTo(port);
}

} // namespace BrindleTools
