/*
 * Builds a script's graph by handing the open ends of control down through nested steps: each step
 * receives the execution outputs that lead to it, connects them to its node's input, and answers
 * the outputs that lead on. Input values are read along the way, as literals, slots, references to
 * other nodes, or nodes written in place. Whatever may need a node further down is queued with the
 * reader's `Later`, and `Store` is queued after all the steps have been read. Input ids are hashed
 * from labels and names, so the same steps give the same ids again.
 */
#include "framework/script/ScriptImporter.h"

#include "engine/core/Strings.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptNodeObject.h"
#include "framework/script/nodes/SourcesAndSinks.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

// The labels of the two nodes that `Import` adds by itself. A "goto" can name them, and `Store`
// finds the exit node by the hash of the second.
constexpr std::string_view kStartLabel = "start";
constexpr std::string_view kEndLabel = "end";

// Completes the errors of `FindPort`, as in "is no output for a value". A further port class needs
// its own text here, as the general one is empty.
template <class Port>
constexpr std::string_view kKindOf;
template <>
constexpr std::string_view kKindOf<ExecutionInputPort> = "input for control";
template <>
constexpr std::string_view kKindOf<ExecutionOutputPort> = "output for control";
template <>
constexpr std::string_view kKindOf<DataOutputPortBase> = "output for a value";

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

bool IsComment(const Json::Member& member) {
    return member.name == "$comment";
}

/// Of a step that is no node.
void RequireOnly(std::string_view name, const Json& json, const FieldReader& reader) {
    for (const Json::Member& member : json.AsObject()) {
        // For example, `{"goto": "a", "then": "b"}` fails and names "then", which nothing would
        // read.
        if (member.name != name && !IsComment(member))
            reader.Fail(Format(R"("{0}" takes no "{1}" beside it)", name, member.name));
    }
}

/// Whether the member says where an input's value comes from, and is not a field of a value that is written out.
bool NamesSource(const Json& json, std::string_view member, const DataInputPortBase& input) {
    // Looks through a `Shared` to the type it holds. So `{"from": "a"}` names a source for a
    // number, but is a literal for a type with a field called "from".
    const Type& type = input.dataType().kind() == TypeKind::Shared ? *input.dataType().element() : input.dataType();
    return json.Contains(member) && !type.FindField(member);
}

/// Takes the input's value through its stored text, and answers whether it came back the same.
bool SurvivesStoring(DataInputPortBase& input) {
    const Json written = Serialization::ToJson(input.stored());
    try {
        // This overwrites the stored value with what its text gives back, which is why `written`
        // has to be taken before.
        input.FromJson(input.ToJson());
    } catch (const InvalidOperation&) {
        return false;
    }
    return Serialization::ToJson(input.stored()) == written;
}

} // namespace

DESCRIBE(ScriptImporter) {}

void ScriptImporter::ReadScript(BrindleScript& script, const Json& json, FieldReader& reader) {
    if (!json.Contains("steps"))
        return reader.ReadFields(json, script);
    // The steps are taken out of a copy, since `json` is const and "steps" is not for the field
    // reader.
    Json fields = json;
    const Json shortForm = fields.Take({"steps"});
    const Shared<ScriptImporter> importer = MakeShared<ScriptImporter>(script, reader);
    reader.ReadFields(fields, script);
    reader.Within("steps", [&] { importer->Import(shortForm["steps"]); });
}

// The reader is kept by reference and is used by the queued work too, so it must live until that
// has run.
ScriptImporter::ScriptImporter(BrindleScript& script, FieldReader& reader)
    : _script(script), _reader(reader), _graph(script, reader) {}

template <class Port>
Port& ScriptImporter::FindTarget(std::string_view target) const {
    // Splits at the first dot: "loop.Body" gives the node "loop" and the port "Body", while "loop"
    // gives an empty port name and so the default port. This is why `CreateNode` refuses a label
    // with a dot.
    const std::size_t dot = target.find('.');
    return FindPort<Port>(_graph.GetNode(target.substr(0, dot)), dot == target.npos ? "" : target.substr(dot + 1));
}

template <class Port>
Port& ScriptImporter::FindPort(IGraphNode& node, std::string_view name) const {
    if (!name.empty()) {
        auto* port = dynamic_cast<Port*>(&_graph.GetPort(node, name));
        if (!port)
            _reader.Fail(Format("\"{0}\" of {1} is no {2}", name, node.nodeName(), kKindOf<Port>));
        return *port;
    }
    // Without a name, a port called "Return" wins if it is of the wanted class, even among
    // several. After that the first port is taken, except that several value outputs are ambiguous
    // and fail.
    if (auto* result = dynamic_cast<Port*>(node.GetPortByName("Return")))
        return *result;
    const std::vector<Ref<Port>> ports = node.GetPorts<Port>();
    if (ports.empty())
        _reader.Fail(Format("{0} has no {1}", node.nodeName(), kKindOf<Port>));
    if (std::is_same_v<Port, DataOutputPortBase> && ports.size() > 1)
        _reader.Fail(Format("{0} has several outputs: name one", node.nodeName()));
    return *ports.front();
}

// Both fixed nodes come before the steps, so that automatic labels count from them. An empty list
// of steps hands the start's outputs straight on to the end node, and steps that all finish in a
// "goto" leave nothing to connect to it.
void ScriptImporter::Import(const Json& steps) {
    IBrindleScriptNode& start = AddNode(Make<StartNode>(), kStartLabel);
    IBrindleScriptNode& end = AddNode(Make<CompleteNode>(), kEndLabel);
    ConnectLater(ReadSequence(steps, start.GetExecutionOutputPorts()), end.GetExecutionInputPorts().front());
    _reader.Later([self = Shared(this)] { self->Store(); });
}

void ScriptImporter::Store() {
    _graph.Store();
    // Looked up through the script and not the importer's graph, so this has to follow the storing
    // of the graph.
    _script->setExitNode(_script->GetNode(BTID::FromHashString(kEndLabel)));
    _script->UpdateSceneContext();

    // The text holds no objects: an asset that an input was given is bound in the script's own context.
    for (const Ref<GraphNodeObject>& node : _graph.nodes()) {
        for (const Ref<DataInputPortBase>& input : node->GetPorts<DataInputPortBase>()) {
            if (input->takesEngineObject() && input->stored().target())
                _script->context()->GetContextFor(input->id())->obj = input->stored().target();
        }
    }
}

// Each step's ends replace those before it. A step that is not in an array counts as a sequence of
// one, and an empty array answers the ends it was given.
ScriptImporter::Ends ScriptImporter::ReadSequence(const Json& json, Ends ends) {
    if (!json.isArray())
        return ReadStep(json, ends);
    for (std::size_t i = 0; i < json.size(); ++i)
        _reader.Within(Format("[{0}]", i), [&] { ends = ReadStep(json[i], ends); });
    return ends;
}

ScriptImporter::Ends ScriptImporter::ReadStep(const Json& json, const Ends& ends) {
    // "Wait" is short for `{"node": "Wait"}`. In an object "node" is looked for first, so beside
    // it a "goto" would be read as the name of a port.
    if (json.isString())
        return ReadNodeStep(Json::Object({{"node", json}}), ends);
    if (json.Contains("node"))
        return ReadNodeStep(json, ends);
    if (json.Contains("goto"))
        return ReadGoto(json, ends);
    if (json.Contains("split"))
        return ReadSplit(json, ends);
    _reader.Fail(R"(expected the name of a node, or an object with a "node", a "goto" or a "split")");
}

ScriptImporter::Ends ScriptImporter::ReadGoto(const Json& json, const Ends& ends) {
    RequireOnly("goto", json, _reader);
    if (ends.empty())
        _reader.Fail("nothing leads to this step");
    // The lambda owns copies of the ends and the target, because it runs after this call has
    // returned, when a label further down is known as well.
    _reader.Later([self = Shared(this), ends, target = json["goto"].AsString()] {
        for (const Ref<ExecutionOutputPort>& end : ends)
            self->_graph.Connect(*end, self->FindTarget<ExecutionInputPort>(target));
    });
    // No ends are left, so a following node that control can enter needs a label for some other
    // jump to reach it.
    return {};
}

// Every line starts from the same ends, and their last ends are joined. With the lines "A" and
// ["B", "C"], the ends lead to both A and B, and the outputs of A and C lead on. An empty line
// passes the ends through.
ScriptImporter::Ends ScriptImporter::ReadSplit(const Json& json, const Ends& ends) {
    RequireOnly("split", json, _reader);
    const Json::Elements& lines = json["split"].AsArray();
    Ends after;
    for (std::size_t i = 0; i < lines.size(); ++i)
        _reader.Within(Format("split[{0}]", i), [&] { Append(after, ReadSequence(lines[i], ends)); });
    return after;
}

ScriptImporter::Ends ScriptImporter::ReadNodeStep(const Json& json, const Ends& ends) {
    IBrindleScriptNode& node = CreateNode(json);
    // Control flows past a node that it cannot enter, such as a bookmark or one that only has values.
    Ends after = ends;
    if (!node.GetExecutionInputPorts().empty()) {
        // A label lifts the check, since a "goto" elsewhere may lead here.
        if (ends.empty() && !json.Contains("label"))
            _reader.Fail("nothing leads to this step");
        // Empties `after`, so that the earlier ends stop at this node. It is queued before the
        // node's own steps are read, which keeps connections in written order.
        ConnectLater(std::exchange(after, {}), node.GetExecutionInputPorts().front());
    }

    const Arms arms = ReadPorts(node, json, "then");
    // The outputs are chosen after `ReadPorts`, which may have added some. A chosen output with
    // steps of its own is replaced by the ends of those: if "True" runs A and "then" names "True"
    // and "False", A's outputs and "False" lead on. Ends of an output that is not chosen lead
    // nowhere.
    for (const Ref<ExecutionOutputPort>& output : ChooseOutputs(node, json.Find("then")))
        Append(after, arms.GetOr(output, {output}));
    return after;
}

IBrindleScriptNode& ScriptImporter::AddNode(Own<InternalNode> behaviour, std::string_view label) {
    const Shared<BrindleScriptNodeObject> node = MakeShared<BrindleScriptNodeObject>();
    node->Initialize(std::move(behaviour));
    // The behaviour is adopted first, because that registers the inputs whose ids are set below.
    _graph.Add(node, label);
    // Not the ids that ports derive, which collide for names that agree up to an underscore.
    for (const Ref<DataInputPortBase>& input : node->GetDataInputPorts())
        input->setId(BTID::FromHashString(Format("{0}.{1}", label, input->name())));
    return *node;
}

IBrindleScriptNode& ScriptImporter::CreateNode(const Json& json) {
    Own<InternalNode> behaviour;
    _reader.Read(Json(json["node"].AsString()), behaviour, "node");
    if (!behaviour)
        _reader.Fail(Format("there is no node {0}", json["node"]));

    const Json* given = json.Find("label");
    // With only the start and end nodes present, the first unlabelled step becomes "#2". The
    // number depends on the nodes made before it, so inserting one shifts later labels and the ids
    // hashed from them.
    const std::string label = given ? given->AsString() : Format("#{0}", _graph.nodes().size());
    if (Strings::Contains(label, "."))
        _reader.Fail("a label cannot have a dot");
    return AddNode(std::move(behaviour), label);
}

// Works in two passes, whatever the written order: with `{"Body": [...], "Count": 3}`, "Count" is
// read before the steps of "Body". Members that are no input are kept as pointers into `json` and
// must then name an execution output.
ScriptImporter::Arms ScriptImporter::ReadPorts(IBrindleScriptNode& node, const Json& json, std::string_view ownMember) {
    std::vector<const Json::Member*> others;
    for (const Json::Member& member : json.AsObject()) {
        if (member.name == "node" || member.name == "label" || member.name == ownMember || IsComment(member))
            continue;
        if (auto* input = dynamic_cast<DataInputPortBase*>(node.GetPortByName(member.name)))
            _reader.Within(member.name, [&] { ReadInput(*input, member.value); });
        else
            others.push_back(&member);
    }

    // Now it can add the outputs that depend on its values.
    node.internalNode().OnAfterDeserialize(*GameData::Claim());
    Arms arms;
    for (const Json::Member* member : others) {
        _reader.Within(member->name, [&] {
            const Ref output = FindPort<ExecutionOutputPort>(node, member->name);
            arms[output] = ReadSequence(member->value, {output});
        });
    }
    return arms;
}

// Without "then", the main output leads on, or all execution outputs if the node has no such port.
// "then" takes one name or an array, and an empty array lets nothing follow.
ScriptImporter::Ends ScriptImporter::ChooseOutputs(IBrindleScriptNode& node, const Json* names) const {
    if (!names) {
        auto* main = dynamic_cast<ExecutionOutputPort*>(node.GetPortByName(node.internalNode().mainOutputName()));
        return main ? Ends{main} : node.GetExecutionOutputPorts();
    }
    Ends outputs;
    _reader.Within("then", [&] {
        for (const Json& name : names->isArray() ? std::span(names->AsArray()) : std::span(names, 1))
            outputs.emplace_back(FindPort<ExecutionOutputPort>(node, name.AsString()));
    });
    return outputs;
}

void ScriptImporter::ConnectLater(const Ends& ends, Ref<ExecutionInputPort> input) {
    // Not now, so that an output's connections, those of jumps too, stay in the order in which they are written.
    _reader.Later([self = Shared(this), ends, input] {
        for (const Ref<ExecutionOutputPort>& end : ends)
            self->_graph.Connect(*end, *input);
    });
}

void ScriptImporter::ReadInput(DataInputPortBase& input, const Json& json) {
    if (NamesSource(json, "node", input)) {
        ReadInlineNode(input, json);
    } else if (NamesSource(json, "from", input)) {
        RequireOnly("from", json, _reader);
        // Queued, because the source may be a step that has not been read yet.
        _reader.Later([self = Shared(this), port = Ref(input), source = json["from"].AsString()] {
            self->_graph.Connect(self->FindTarget<DataOutputPortBase>(source), *port);
        });
    } else if (NamesSource(json, "slot", input)) {
        RequireOnly("slot", json, _reader);
        ReadSlot(input, json["slot"].AsString());
    } else {
        ReadLiteral(input, json);
    }
}

// The node may take inline nodes for its own inputs, by recursion through `ReadPorts`. It can be
// connected at once, unlike a "from", as both ends exist by then.
void ScriptImporter::ReadInlineNode(DataInputPortBase& input, const Json& json) {
    IBrindleScriptNode& node = CreateNode(json);
    if (!node.GetExecutionInputPorts().empty()) {
        _reader.Fail(
            Format(R"(control must pass through {0}: make it a step with a "label", and take its value "from" that)",
                   node.nodeName()));
    }
    ReadPorts(node, json, "output");
    const Json* output = json.Find("output");
    _graph.Connect(FindPort<DataOutputPortBase>(node, output ? output->AsString() : ""), input);
}

void ScriptImporter::ReadSlot(DataInputPortBase& input, const std::string& name) {
    if (!input.takesEngineObject())
        _reader.Fail(Format("a slot holds an object, and this input takes a {0}", input.dataType().name()));
    const Type* wanted = input.dataType().element();
    // `emplace` keeps the type of the first input that named the slot. Later ones must want
    // exactly that type; a base class of it is refused.
    if (const Type* held = _slotTypes.emplace(name, wanted).first->second; held != wanted)
        _reader.Fail(
            Format("the slot \"{0}\" holds a {1}, and this input takes a {2}", name, held->name(), wanted->name()));
    // Replaces the id from `AddNode`, so that all inputs naming this slot share one id, and with
    // it one entry in the script's context.
    input.setId(BTID::FromHashString(name));
}

void ScriptImporter::ReadLiteral(DataInputPortBase& input, const Json& json) {
    _reader.Read(json, input.stored());
    // Engine objects are bound by `Store` instead of being kept in the text, so they need no check
    // here.
    if (input.takesEngineObject() || !GameData::IsObjectType(input.dataType()))
        return;
    // Waits until references inside the value have been filled in, as a check made now could miss
    // them.
    _reader.Later([self = Shared(this), port = Ref(input)] {
        if (!SurvivesStoring(*port))
            self->_reader.Fail("a script cannot store this value: it keeps no references or subclasses inside one");
    });
}

} // namespace BrindleTools
