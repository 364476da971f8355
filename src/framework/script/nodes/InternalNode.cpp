/*
 * Registers the node base classes for reflection and holds two helpers for their subclasses, one
 * for logging exceptions and one for naming parameters.
 */
#include "framework/script/nodes/InternalNode.h"

#include "engine/core/Log.h"
#include "framework/core/SerializableGraph.h"

namespace BrindleTools {

DESCRIBE(InternalNode) {}
DESCRIBE(ExecutionInternalNode) {}
DESCRIBE(ComputationalInternalNode) {}
DESCRIBE(ErrorNode) {}

void InternalNode::PrintExceptionInformation(const std::exception& exception) const {
    const std::string name = _node ? _node->nodeName() : "";
    const std::string id = _node ? _node->id().ToString() : "";
    const std::string message =
        Format("Caught exception {0}. Found in node {1} with id {2}", exception.what(), name, id);
    // Wraps the caught exception to add the node's details; without a node, these are empty and
    // the context object is null.
    Log::Exception(Exception(message, exception), _node ? _node->parent().Get() : nullptr);
}

void InternalNode::setParameterNames(std::initializer_list<std::string_view> names) {
    _parameterNames = names;
}

} // namespace BrindleTools
