#pragma once

#include "framework/core/GraphImporter.h"
#include "framework/script/IBrindleScriptNode.h"

namespace BrindleTools {

class BrindleScript;

/// Turns a script's short form, which docs/content/SCRIPTS.md describes, into its stored text and its bindings.
///
/// It makes the nodes as it reads. Connections wait until every label is known, and the text until every reference is
/// set, so it is held in a `Shared` by the work that it leaves for later.
class ScriptImporter final : public Object {
    REFLECTED(ScriptImporter, Object);

public:
    /// Reads the short form when `json` has "steps", and else the stored one.
    static void ReadScript(BrindleScript& script, const Json& json, FieldReader& reader);

    ScriptImporter(BrindleScript& script, FieldReader& reader);

private:
    /// The outputs that lead on to whatever comes next.
    using Ends = std::vector<Ref<ExecutionOutputPort>>;
    /// For each output that was given steps, where those end.
    using Arms = OrderedMap<Ref<ExecutionOutputPort>, Ends>;

    void Import(const Json& steps);
    void Store();

    /// Each takes the ends before it, and answers those after it.
    Ends ReadSequence(const Json& json, Ends ends);
    Ends ReadStep(const Json& json, const Ends& ends);
    Ends ReadGoto(const Json& json, const Ends& ends);
    Ends ReadSplit(const Json& json, const Ends& ends);
    Ends ReadNodeStep(const Json& json, const Ends& ends);

    IBrindleScriptNode& AddNode(Own<InternalNode> behaviour, std::string_view label);
    IBrindleScriptNode& CreateNode(const Json& json);
    Arms ReadPorts(IBrindleScriptNode& node, const Json& json, std::string_view ownMember);
    Ends ChooseOutputs(IBrindleScriptNode& node, const Json* names) const;
    void ConnectLater(const Ends& ends, Ref<ExecutionInputPort> input);

    void ReadInput(DataInputPortBase& input, const Json& json);
    void ReadInlineNode(DataInputPortBase& input, const Json& json);
    void ReadSlot(DataInputPortBase& input, const std::string& name);
    void ReadLiteral(DataInputPortBase& input, const Json& json);

    /// The port that "LABEL.PORT" names, or for "LABEL" the node's usual one of that class.
    template <class Port>
    Port& FindTarget(std::string_view target) const;
    template <class Port>
    Port& FindPort(IGraphNode& node, std::string_view name) const;

    Ref<BrindleScript> _script;
    FieldReader& _reader;
    GraphImporter _graph;
    OrderedMap<std::string, const Type*> _slotTypes;
};

} // namespace BrindleTools
