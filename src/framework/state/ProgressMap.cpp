/*
 * Builds a progress map's graph from a short text form, and answers questions about the states in
 * it. The text lists each state with the names of its successors; a first pass turns the states
 * into nodes with ports, a second connects the ports, and the importer then stores the result.
 * Once loaded, the graph only lists its states or finds one by name, as its own methods for adding
 * and removing nodes just log an error.
 */
#include "framework/state/ProgressMap.h"

#include "framework/core/GraphImporter.h"
#include "framework/state/ProgressMapBehaviours.h"

namespace BrindleTools {
namespace {

using namespace ProgressMaps;

constexpr Vector2 kEntryPosition{10000, 10000};

/// Of a state's value in the short form: a name, a list of them, or null.
std::vector<std::string> ReadSuccessors(const Json& json, FieldReader& reader) {
    if (json.isNull())
        return {};
    return json.isString() ? std::vector{json.AsString()} : reader.ReadAs<std::vector<std::string>>(json);
}

// The entry is decided first, so a first state without successors is still an entry and not an
// endpoint. For later states, 0 successors give an endpoint and 2 give a branch with two outputs.
Own<ProgressMaps::InternalNode> MakeBehaviour(bool isEntry, int successorCount) {
    if (isEntry)
        return Make<ProgressionEntry>();
    if (successorCount == 0)
        return Make<ProgressionEndpoint>();
    return Make<ProgressBranch>(successorCount);
}

void AddState(GraphImporter& importer, const std::string& name, int successorCount) {
    const Shared<ProgressMapNodeObject> node = MakeShared<ProgressMapNodeObject>();
    node->setProgressStateName(name);
    // The importer holds no nodes only for the first state, so the order of the text decides which
    // state is the entry.
    node->Initialize(MakeBehaviour(importer.nodes().empty(), successorCount));
    // A branch registers just its input by itself. Its outputs must exist before ConnectState
    // looks for them.
    if (auto* branch = dynamic_cast<ProgressBranch*>(node->internalNode()))
        branch->AddMissingOutputPorts();
    importer.Add(node, name);
}

/// A state has an output for each successor, while the entry has one for all of them.
void ConnectState(GraphImporter& importer, const std::string& name, const std::vector<std::string>& successors,
                  FieldReader& reader) {
    const auto outputs = importer.GetNode(name).GetPorts<ProgressionOutputPort>();
    for (std::size_t i = 0; i < successors.size(); ++i) {
        const auto inputs = importer.GetNode(successors[i]).GetPorts<ProgressionInputPort>();
        // Of the three kinds made here, only the entry lacks an input. Fail must not return, or
        // front() would read an empty list.
        if (inputs.empty())
            reader.Fail(Format("nothing can lead back to the entry, \"{0}\"", successors[i]));
        // With the entry's single output the index stays 0 for each successor, while a branch with
        // three uses 0, 1 and 2. An endpoint has no outputs, but no successors either, so the
        // subtraction never runs on a size of 0.
        importer.Connect(*outputs[std::min(i, outputs.size() - 1)], *inputs.front());
    }
}

void ReadProgressMap(ProgressMap& map, const Json& json, FieldReader& reader) {
    if (!json.Contains("states"))
        return reader.ReadFields(json, Instance(map));

    GraphImporter importer(map, reader);
    Json fields = json;
    fields.Remove("states");
    reader.ReadFields(fields, Instance(map));

    const auto forEachState = [&](const auto& visit) {
        reader.Within("states", [&] {
            if (json["states"].AsObject().empty())
                reader.Fail("a map needs at least its entry");
            for (const Json::Member& state : json["states"].AsObject())
                reader.Within(state.name, [&] { visit(state.name, ReadSuccessors(state.value, reader)); });
        });
    };
    // All nodes are added before any is connected, because a state may name a successor that
    // stands further down. In {"A": "B", "B": ["C", "D"], "C": null, "D": null}, A becomes the
    // entry, B a branch with two outputs, and C and D endpoints.
    forEachState([&](const auto& name, const auto& next) { AddState(importer, name, static_cast<int>(next.size())); });
    forEachState([&](const auto& name, const auto& next) { ConnectState(importer, name, next, reader); });
    importer.Store();
}

} // namespace

DESCRIBE(ProgressMapGraph) {
    type.Field("_objectSlots", &ProgressMapGraph::_objectSlots);
}

std::vector<Ref<IProgressMapNode>> ProgressMapGraph::states() const {
    std::vector<Ref<IProgressMapNode>> states;
    for (const Ref<GraphNodeObject>& node : *this) {
        if (auto* state = node.As<IProgressMapNode>())
            states.emplace_back(state);
    }
    return states;
}

void ProgressMapGraph::Initialize() {
    Refresh();
    const Shared<ProgressMapNodeObject> entry = MakeShared<ProgressMapNodeObject>();
    entry->Initialize(Make<ProgressionEntry>());
    entry->setPosition(kEntryPosition);
    AddNode(entry);
    setEntryNode(entry.Get());
}

void ProgressMapGraph::AddNode(Shared<IGraphNode>) {
    Log::Error("Cannot add nodes to a graph outside of the editor!", this);
}

void ProgressMapGraph::RemoveNode(IGraphNode&) {
    Log::Error("Cannot remove nodes to a graph outside of the editor!", this);
}

DESCRIBE(ProgressMap) {
    type.Attribute(FileEnding{".progress"}).Attribute(ShortForm(&ReadProgressMap));
}

BTID ProgressMap::ReadStateId(std::string_view stateName, FieldReader& reader) const {
    for (const Ref<IProgressMapNode>& state : states()) {
        if (state->progressStateName() == stateName)
            return state->id();
    }
    // Reached only when no name matched. No value is returned after it, so Fail has to throw.
    reader.Fail(Format("{0} has no state \"{1}\"", name(), stateName));
}

} // namespace BrindleTools
