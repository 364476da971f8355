/*
 * Defines how each kind of progress map node sets up its ports and describes itself to an editor.
 * A behaviour is first given its node, then registers ports on it: a source adds an output, a sink
 * an input, and a branch an input plus numbered outputs that follow a saved count.
 */
#include "framework/state/ProgressMapBehaviours.h"

#include "framework/core/NodeAttributes.h"
#include "framework/core/SerializableGraph.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/state/GameData.h"

namespace BrindleTools::ProgressMaps {

DESCRIBE(InternalNode) {}

void InternalNode::PrintExceptionInformation(const std::exception& exception) const {
    Log::Error(Format("Caught exception: {0}. Found in node {1} for ProgressMap {2}.", exception.what(),
                      _node->nodeName(), _node->parent()));
}

// Searches the members described for the exact runtime type, not its bases. ProgressionEntry
// describes "Begin" and is found, while ProgressBranch describes no "Execute" and gives null.
const Member* InternalNode::methodInfo() const {
    const std::span<const Member> members = runtimeType().declaredMembers();
    const auto found = std::ranges::find(members, invocationMethodName(), &Member::name);
    return found == members.end() ? nullptr : &*found;
}

std::vector<std::string> InternalNode::parameterNames() const {
    std::vector<std::string> names;
    if (const Member* method = methodInfo()) {
        for (const auto& parameter : method->parameters)
            names.emplace_back(parameter.name);
    }
    return names;
}

DESCRIBE(BaseProgressionSource) {}
DESCRIBE(ProgressionSource) {}

void ProgressionSource::RegisterPortsInternal(IProgressMapNode& node) {
    _outputPort = node.AddProgressionOutputPort(outputName());
}

DESCRIBE(ProgressionEntry) {
    type.Attribute(TypeIdentifierAttribute{"_prg_entry"}).Attribute(HideNodeInMenu{});
    type.Attribute(NodeNameAttribute{"Progress Entry"}).Attribute(NodeCategoryAttribute{"Progress Entry"});
    type.Method("Begin", &ProgressionEntry::Begin, "progression");
}

DESCRIBE(BaseProgressionSink) {}
DESCRIBE(ProgressionSink) {}

void ProgressionSink::RegisterPortsInternal(IProgressMapNode& node) {
    // The port's callback is bound to this object, so the behaviour must live as long as the port
    // may call it.
    _inputPort = node.AddProgressionInputPort(inputName(), {this, &ProgressionSink::Complete});
}

DESCRIBE(ProgressionEndpoint) {
    type.Attribute(TypeIdentifierAttribute{"_prg_end"});
    type.Attribute(NodeNameAttribute{"Progress Endpoint"}).Attribute(NodeCategoryAttribute{"Endpoint"});
    type.Method("Complete", &ProgressionEndpoint::Complete, "progression");
}

DESCRIBE(ProgressBranch) {
    type.Attribute(TypeIdentifierAttribute{"_prgbranch"});
    type.Attribute(NodeNameAttribute{"Progress State"}).Attribute(NodeCategoryAttribute{"State"});
}

// Adds only what is absent and removes nothing, so repeated calls do no harm: with a count of 3
// and Out_1 present, it adds Out_2 and Out_3.
void ProgressBranch::AddMissingOutputPorts() {
    for (int number = 1; number <= _outputPortCount; ++number) {
        if (!_node->ContainsPortWithName(OutputPortName(number)))
            _node->AddProgressionOutputPort(OutputPortName(number));
    }
}

void ProgressBranch::OnBeforeSerialize(GameData& data) {
    _outputPortCount = std::max(_outputPortCount, 0);
    // Surplus ports go from the highest number down, which relies on numbering without gaps: with
    // 4 ports and a count of 2, Out_4 and then Out_3 are removed. A negative count has become 0 by
    // now, so it removes them all.
    for (int number = static_cast<int>(_node->GetProgressionOutputPorts().size()); number > _outputPortCount; --number)
        _node->RemoveProgressionOutputPort(OutputPortName(number));
    data.AddData(_outputPortCount, {_outputPortCategory, _outputPortCountKey});
}

void ProgressBranch::OnAfterDeserialize(GameData& data) {
    // Data without a count keeps the one this object already has, and stores it. The ports come
    // last, as they depend on the count.
    if (!data.TryGetData(_outputPortCount, {_outputPortCategory, _outputPortCountKey}))
        data.AddData(_outputPortCount, {_outputPortCategory, _outputPortCountKey});
    AddMissingOutputPorts();
}

void ProgressBranch::RegisterPortsInternal(IProgressMapNode& node) {
    _progressInputPort = node.AddProgressionInputPort(progressInputPortName(), {});
}

// Ports are found again by this name, so adding and removing must both build it here.
std::string ProgressBranch::OutputPortName(int number) const {
    return Format("{0}_{1}", progressOutputPortName(), number);
}

} // namespace BrindleTools::ProgressMaps
