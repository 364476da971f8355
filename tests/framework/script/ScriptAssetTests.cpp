/*
 * Checks how scripts are built from JSON steps, stored as text and read back. Most tests load
 * steps through the fixture and then either run the script and compare what it says, or compare
 * the logged error with the place of the mistake. Others edit the stored text and load it into the
 * same script, to see how nodes and ports recover from names that no longer exist. The remaining
 * ones work on single ports: their own text, an older record of it, and their connections.
 */
#include "ScriptTest.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/script/nodes/SourcesAndSinks.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class ScriptAssetTest : public ScriptTest {
protected:
    /// Loads the script again from its stored text, with something in that replaced.
    static void Rewrite(BrindleScript& script, std::string_view from, std::string_view to) {
        // Only the text of the nodes is replaced, and it is read back into the same object, so the
        // caller's reference to the script stays valid. References to its nodes should be fetched
        // again afterwards, as the tests do.
        const std::string text = Serialization::ToJson(script)["_nodeObjectsJson"].AsString();
        Serialization::FromJson(Json::Object({{"_nodeObjectsJson", Strings::Replace(text, from, to)}}), script);
        script.DeserializeImmediately(true);
    }

    // The only data input of the node labelled "it", an int that starts with the stored value 3.
    DataInputPortBase& NumberPort() {
        return *NodeOf(*Load(R"([{"node": "SayNumber", "label": "it", "number": 3}])"), "it").GetDataInputPorts()[0];
    }
};

// The bare "Keep" shows the defaults beside the given values. In its half of the expected line the
// two spaces before False enclose the empty list. The copy is what runs, so the values have passed
// through the stored text.
TEST_F(ScriptAssetTest, ValuesSurviveTheStoredTextAndACopyOfIt) {
    BrindleScript* script = Load(R"(["Keep", {"node": "Keep", "vector": [1, 2, 3], "rotation": [0, 0, 0], "level": 2,
        "list": ["a", "b"], "condition": {"type": "TrueCondition"}}])");
    Begin(&Assets::Copy(*script));
    Step();
    EXPECT_EQ(Said(), "(0.00, 0.00, 0.00) 0 0  False (1.00, 2.00, 3.00) 1 2 a+b True");
    // Load was given no name and chose this one; copying must not change the id of the script that
    // was copied.
    EXPECT_EQ(script->id(), "Test1.script");
    EXPECT_TRUE(script->GetStartNode() && script->GetCompleteNode());
}

// Of the three branches only the last flows into "joined": the first ends at its empty "then", and
// the second jumps to "last". "joined" has an empty "then" as well, or it would run on into "last"
// and say "jumped" twice. "slow" comes last because of its one-frame pause.
TEST_F(ScriptAssetTest, StepsJumpSplitAndChooseWhatLeadsOn) {
    Run(R"([{"split": [[{"node": "Pause", "frames": 1}, {"node": "Say", "text": "slow", "then": []}],
                       {"goto": "last"},
                       {"node": "SwitchInt", "then": "Default", "Default": {"node": "Say", "text": "chosen"}}]},
            {"node": "Say", "text": "joined", "then": []},
            {"node": "Say", "label": "last", "text": "jumped", "then": []}])");
    Step();
    EXPECT_EQ(Said(), "jumped chosen joined slow");
}

// Each case fails to load and logs a message that starts its place at `$`, the root of the
// script's JSON. Indexes count from 0, so `$.steps[1]` is the second step.
TEST_F(ScriptAssetTest, AMistakeIsOneErrorWithItsPlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(["Redirect", "Sing"])", R"($.steps[1].node: there is no type "Sing")"},
        {R"(["Light"])", "$.steps[0].node: Light is no InternalNode"},
        {R"([7])", "$.steps[0]: expected the name of a node"},
        {R"([{"node": "Say", "txt": "a"}])", R"($.steps[0].txt: Say has no port "txt"; it has Out, text, In)"},
        {R"([{"node": "Say", "In": []}])", R"($.steps[0].In: "In" of Say is no output for control)"},
        {R"([{"node": "SayNumber", "number": "a"}])", "$.steps[0].number: "},
        {R"([{"node": "Branch", "True": [{"goto": "far"}]}])", R"($.steps[0].True[0]: there is no "far")"},
        {R"([{"goto": "end", "text": 1}])", R"($.steps[0]: "goto" takes no "text")"},
        {R"([{"goto": "end"}, "Redirect"])", "$.steps[1]: nothing leads to this step"},
        {R"([{"node": "Say", "label": "end"}])", R"($.steps[0]: there is another "end")"},
        {R"([{"node": "Say", "label": "a"}, {"goto": "a"}])", "$.steps[1]: a node cannot be connected to itself"},
        {R"([{"node": "Say", "text": {"node": "Count"}}])", R"($.steps[0].text: "Return" ()"},
        {R"([{"node": "SayNumber", "number": {"node": "Digits"}}])", "$.steps[0].number: Digits has several outputs"},
        {R"([{"node": "SayNumber", "number": {"node": "Note"}}])", "$.steps[0].number: control must pass through"},
        {R"([{"node": "Say", "text": {"slot": "a"}}])", "$.steps[0].text: a slot holds an object"},
        {R"([{"node": "SayName", "of_object": {"slot": "a"}, "of_asset": {"slot": "a"}}])",
         R"($.steps[0].of_asset: the slot "a" holds a Transform)"},
        {R"([{"node": "SayName", "of_asset": "Nothing"}])", R"($.steps[0].of_asset: "Nothing" leads nowhere)"},
    };
    for (const auto& [steps, error] : cases) {
        SCOPED_TRACE(steps);
        EXPECT_EQ(Load(steps), nullptr);
        // The script's own name is left out before ".script.json", because Load picks it. Several
        // expected texts also break off early, so they need to match only a part of the message.
        ExpectError(Format(".script.json: {0}", error));
    }
}

// AndCondition holds a nested condition, which the stored text would drop, so the load fails
// instead of losing it silently. A second message, "cannot be saved", is taken too.
TEST_F(ScriptAssetTest, AValueThatTheTextWouldLoseIsAnError) {
    EXPECT_EQ(
        Load(
            R"([{"node": "Keep", "condition": {"type": "AndCondition", "_conditions": [{"type": "TrueCondition"}]}}])"),
        nullptr);
    ExpectError("$.steps[0].condition: a script cannot store this value");
    TakeErrors("cannot be saved");
}

TEST_F(ScriptAssetTest, ScriptsMayNameEachOther) {
    // Other.script is added while the One.script that it names is not loaded yet; loading One then
    // closes the circle. Each script says the name of the other, and the part before the slash is
    // empty because `of_object` is not set.
    AddContent({{"Other.script", R"({"steps": [{"node": "SayName", "of_asset": "One.script"}]})"}});
    Begin(Load(R"([{"node": "SayName", "of_asset": "Other.script"}])", "One"));
    Begin(Assets::Load<BrindleScript>("Other.script"));
    Step();
    EXPECT_EQ(Said(), "/Other /One");
}

// The node's class is renamed in the stored text to one that does not exist, which puts an
// ErrorNode without ports in its place.
TEST_F(ScriptAssetTest, ANodeOfAnUnknownClassHasNoPortsAndRecovers) {
    BrindleScript& script = *Load(R"([{"node": "Say", "label": "it", "text": "back"}])");
    Rewrite(script, "TestNodes.Say", "Vanished");
    ExpectError("Could not convert string BrindleTools.Vanished to a valid type.");
    EXPECT_EQ(NodeOf(script, "it").internalNode().internalNodeType(), TypeOf<ErrorNode>());
    EXPECT_EQ(NodeOf(script, "it").portCount(), 0);

    // Serializing while the class is unknown logs an error but must keep the node's old data.
    // Otherwise the next rewrite would find no "Vanished" to replace, and the text "back" would be
    // lost.
    script.SerializeNodes();
    ExpectError("Error while serializing.");
    Rewrite(script, "Vanished", "TestNodes.Say");
    ExpectInfo("Attempting to recover from a compile error.");
    Begin(&script);
    Step();
    EXPECT_EQ(Said(), "back");
}

// Renaming "tens" in the stored text leaves its value 4 without a port. It is kept in the node's
// comments, while "ones" still reads its 2.
TEST_F(ScriptAssetTest, TheValueOfAVanishedPortGoesToTheComments) {
    BrindleScript& script = *Load(R"([{"node": "Pair", "label": "it", "tens": 4, "ones": 2}])");
    Rewrite(script, R"("_name":"tens")", R"("_name":"hundreds")");
    ExpectWarning("No port with name hundreds found");
    IBrindleScriptNode& node = NodeOf(script, "it");
    EXPECT_TRUE(node.comments().starts_with("\n\nRecovered data: {"));
    EXPECT_EQ(node.GetDataInputPorts()[1]->storedValue(), Value(2));

    // Port names are compared without regard to case, so "ONES" collides with "ones".
    EXPECT_FALSE(node.AddDataInput<int>("ONES"));
    ExpectError("Port with name ONES already exists");
}

TEST_F(ScriptAssetTest, APortHasItsStoredText) {
    DataInputPortBase& port = NumberPort();
    // A fixed id makes the text below the same on every run.
    port.setId(BTID(42));
    const std::string text = port.ToJson();
    EXPECT_EQ(text, R"({"sdata":{"data":{},"children":{"serialized_port":{"data":{},"children":{"port_data":{"data":)"
                    R"({"id":{"t":"btid","v":{"_id":42}},"val":3},"children":{}}}}}}})");
    // A record without "val" resets the port to the int default 0; it does not keep the earlier 3.
    port.FromJson(Strings::Replace(text, R"(,"val":3)", ""));
    EXPECT_EQ(port.storedValue(), Value(0));

    port.setStoredValue(Value("seven"));
    ExpectError(R"(Could not cast "seven")");
}

// The older record keeps `port_data` under "data" with a type name, where the current one nests it
// under "children". It has no id, so one is derived from the node's id and "number", the port's
// name before the record renamed it to "amount".
TEST_F(ScriptAssetTest, APortReadsItsLegacyRecord) {
    DataInputPortBase& port = NumberPort();
    port.FromJson(R"({"sdata":{"data":{},"children":{"serialized_port":{"data":{"port_data":{
        "t":"BrindleTools.DataInputPortBase.SerializationData","v":{"_name":"amount","_storedValue":8}}},"children":{}}}}})");
    EXPECT_EQ(port.storedValue(), Value(8));
    EXPECT_EQ(port.name(), "amount");
    EXPECT_EQ(port.id(), GraphNodePort::IDToBTID(Format("{0}_number", port.parent()->id())));
}

TEST_F(ScriptAssetTest, AnInputKeepsOnlyItsLatestConnection) {
    BrindleScript& script = *Load(R"([{"node": "Count", "label": "other"},
        {"node": "SayNumber", "label": "it", "number": {"node": "Count", "label": "first"}}])");
    GraphNodePort& input = *NodeOf(script, "it").GetPortByName("number");
    // The start node's output carries control, so a data input refuses it and the connection to
    // "first" survives. A fitting output, as from "other" below, replaces the old connection at
    // both of its ends.
    input.AddConnection(*NodeOf(script, "start").GetPortByName("Start"));
    EXPECT_TRUE(NodeOf(script, "it").HasConnectionTo(NodeOf(script, "first")));

    input.AddConnection(*NodeOf(script, "other").GetPortByName("Return"));
    EXPECT_EQ(input.connectionCount(), 1);
    EXPECT_FALSE(NodeOf(script, "first").HasConnectionTo(NodeOf(script, "it")));
}

} // namespace
} // namespace BrindleTools
