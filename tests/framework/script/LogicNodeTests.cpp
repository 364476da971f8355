/*
 * Checks the value nodes for arithmetic, comparison, conversion, random numbers and the parts of
 * vectors, then the debug nodes. A tested node is written as JSON, nested in a node that turns its
 * result into text, and nested again in a Say node, so that the expected values are plain strings.
 * The helpers of the fixture build these layers and return what was said. Many cases sit at the
 * edges of int and float, where C++ by itself would round, overflow or be undefined.
 */
#include "ScriptTest.h"
#include "framework/script/IBrindleScriptNode.h"
#include "support/TestLog.h"

#include <set>

namespace BrindleTools {
namespace {

using namespace Testing;

class LogicNodeTest : public ScriptTest {
protected:
    /// What a `Say` node says of a text that these steps give.
    std::string SayText(std::string_view text) {
        // The script finishes within Run, so the text can be fetched right away; fetching it also
        // clears it for the next call.
        Run(Format(R"([{{"node": "Say", "text": {0}}}])", text));
        return Said();
    }
    std::string SayInt(std::string_view number) {
        return SayText(Format(R"({{"node": "IntToString", "integer": {0}}})", number));
    }
    std::string SayFloat(std::string_view number) {
        return SayText(Format(R"({{"node": "FloatToString", "number": {0}}})", number));
    }
    // Expected texts are "True" and "False" with a capital, unlike the JSON literals that go in.
    std::string SayBool(std::string_view boolean) {
        return SayText(Format(R"({{"node": "BooleanToString", "boolean": {0}}})", boolean));
    }
};

TEST_F(LogicNodeTest, IntegerArithmeticWrapsAndTruncates) {
    const auto operation = [](std::string_view name, int a, int b) {
        return Format(R"({{"node": "IntOperation", "operation": "{0}", "a": {1}, "b": {2}}})", name, a, b);
    };
    EXPECT_EQ(SayInt(operation("Divide", 7, 2)), "3");
    // Division cuts toward zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(SayInt(operation("Divide", -7, 2)), "-3");
    // The true quotient, 2147483648, is one more than an int can hold. In plain C++ this division
    // is undefined, so the node must treat it apart and wrap.
    EXPECT_EQ(SayInt(operation("Divide", Math::MinInt, -1)), "-2147483648");
    EXPECT_EQ(SayInt(operation("Add", Math::MaxInt, 1)), "-2147483648");
    // The product is 2 to the power of 32, whose low 32 bits are all zero.
    EXPECT_EQ(SayInt(operation("Multiply", 65536, 65536)), "0");
    EXPECT_EQ(SayInt(operation("Max", -4, 3)), "3");
    EXPECT_EQ(SayInt(operation("Min", -4, 3)), "-4");
    // The remainder takes the sign of a, not of b: -7 is -2 times 3 with -1 left over, and 7 is -2
    // times -3 with 1 left over.
    EXPECT_EQ(SayInt(R"({"node": "ModuloOperation", "a": -7, "b": 3})"), "-1");
    EXPECT_EQ(SayInt(R"({"node": "ModuloOperation", "a": 7, "b": -3})"), "1");
    // Undefined in plain C++ as well, because the matching quotient overflows; the node has to
    // give 0.
    EXPECT_EQ(SayInt(R"({"node": "ModuloOperation", "a": -2147483648, "b": -1})"), "0");
}

TEST_F(LogicNodeTest, ADivisionByZeroLogsOnceAndGivesTheStoredValue) {
    for (const auto& [node, message] : {std::pair{R"("IntOperation", "operation": "Divide")", "Divide by zero!"},
                                        {R"("ModuloOperation")", "Mod 0 is undefined!"}}) {
        EXPECT_EQ(SayInt(Format(R"({{"node": {0}, "a": 7, "b": 0}})", node)), "0");
        // The failure is logged at the ordinary level and not as an error. The exact count makes
        // sure that the pulling nodes do not log it a second time.
        const std::vector<std::string> logged = TakeLogged(LogLevel::Log, "Error in ");
        ASSERT_EQ(logged.size(), 1);
        EXPECT_NE(logged[0].find(message), std::string::npos) << logged[0];
    }
    // Floats follow the same rule, so the result is the stored 0 and not the infinity that the
    // division itself would give.
    EXPECT_EQ(SayFloat(R"({"node": "FloatOperation", "operation": "Divide", "a": 1.0, "b": 0.0})"), "0");
    ExpectInfo("Divide by zero!");
}

TEST_F(LogicNodeTest, FloatOperationsIncludeMaxAndMin) {
    const auto operation = [](std::string_view name) {
        return Format(R"({{"node": "FloatOperation", "operation": "{0}", "a": -1.5, "b": 2.25}})", name);
    };
    EXPECT_EQ(SayFloat(operation("Add")), "0.75");
    EXPECT_EQ(SayFloat(operation("Subtract")), "-3.75");
    EXPECT_EQ(SayFloat(operation("Multiply")), "-3.375");
    // The quotient is -2/3, written with the seven digits that single precision needs.
    EXPECT_EQ(SayFloat(operation("Divide")), "-0.6666667");
    EXPECT_EQ(SayFloat(operation("Max")), "2.25");
    EXPECT_EQ(SayFloat(operation("Min")), "-1.5");
}

TEST_F(LogicNodeTest, ComparisonsAndLogic) {
    const auto floats = [](std::string_view comparison, std::string_view a, std::string_view b) {
        return Format(R"({{"node": "CompareFloatsNode", "comparison": "{0}", "a": {1}, "b": {2}}})", comparison, a, b);
    };
    // Equality has a tolerance that grows with the operands: near 1 a difference of 0.00001 is too
    // much, while at a million even 0.5 counts as equal.
    EXPECT_EQ(SayBool(floats("Equal", "1.0", "1.0000005")), "True");
    EXPECT_EQ(SayBool(floats("Equal", "1.0", "1.00001")), "False");
    EXPECT_EQ(SayBool(floats("Equal", "1000000.0", "1000000.5")), "True");
    EXPECT_EQ(SayBool(floats("LessThanOrEqual", "2.0", "2.0")), "True");
    // 1e38 times 1e38 overflows a float to infinity, and the other side is 0. Infinity must not
    // count as less than 0.
    EXPECT_EQ(SayBool(floats("LessThan", R"({"node": "FloatOperation", "operation": "Multiply", "a": 1e38, "b": 1e38})",
                             R"({"node": "FloatOperation", "operation": "Subtract", "a": 1e38, "b": 1e38})")),
              "False");
    EXPECT_EQ(SayBool(R"({"node": "CompareIntsNode", "comparison": "GreaterThanOrEqual", "a": 3, "b": 4})"), "False");
    EXPECT_EQ(SayBool(R"({"node": "CompareIntsNode", "comparison": "Equal", "a": 4, "b": 4})"), "True");
    EXPECT_EQ(SayBool(R"({"node": "AndOperation", "logicOperation": "Xor", "a": true, "b": true})"), "False");
    EXPECT_EQ(SayBool(R"({"node": "AndOperation", "logicOperation": "Or", "a": false, "b": true})"), "True");
    EXPECT_EQ(SayBool(R"({"node": "NotOperation", "a": false})"), "True");
}

TEST_F(LogicNodeTest, ConversionsRoundHalvesToEvenAndKeepTheirOwnInfinity) {
    const auto convert = [](std::string_view input, std::string_view type) {
        return Format(R"({{"node": "ConvertFloatToInt", "input": {0}, "conversionType": "{1}"}})", input, type);
    };
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(SayInt(convert("2.5", "Round")), "2");
    EXPECT_EQ(SayInt(convert("3.5", "Round")), "4");
    EXPECT_EQ(SayInt(convert("-2.5", "Round")), "-2");
    EXPECT_EQ(SayInt(convert("-0.5", "Floor")), "-1");
    EXPECT_EQ(SayInt(convert("-0.5", "Ceiling")), "0");
    // A finite value beyond the range stops at the largest int, whereas infinity below gives the
    // smallest one in all three modes.
    EXPECT_EQ(SayInt(convert("3e9", "Round")), "2147483647");
    const std::string infinity = R"({"node": "FloatOperation", "operation": "Multiply", "a": 1e38, "b": 1e38})";
    for (const char* type : {"Round", "Floor", "Ceiling"})
        EXPECT_EQ(SayInt(convert(infinity, type)), "-2147483648") << type;
    EXPECT_EQ(SayText(R"({"node": "Vector2ToString", "vector2": [1, -2.5]})"), "(1.00, -2.50)");
    // Two decimals are written, and here the half goes up, 0.125 to 0.13, unlike the rounding to
    // integers above.
    EXPECT_EQ(SayText(R"({"node": "Vector3ToString", "vector3": [0.125, 2, 3]})"), "(0.13, 2.00, 3.00)");
    // This is 2 to the power of 24 plus 1, the first whole number that a float cannot hold, so it
    // falls back to the even neighbour.
    EXPECT_EQ(SayFloat(R"({"node": "ConvertIntToFloat", "input": 16777217})"), "16777216");
}

TEST_F(LogicNodeTest, RandomIntegersIncludeBothBounds) {
    std::set<std::string> drawn;
    // With an even draw, the chance that 200 tries miss one of the three values is far too small
    // to matter. A set also shows at once if a value outside the bounds turns up.
    for (int i = 0; i < 200; ++i)
        drawn.insert(SayInt(R"({"node": "RandomInt", "min": 1, "max": 3})"));
    EXPECT_EQ(drawn, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_EQ(SayInt(R"({"node": "RandomInt", "min": 5, "max": 5})"), "5");
    // 0 must not succeed even if the draw is 0, and a probability above 1 always succeeds.
    EXPECT_EQ(SayBool(R"({"node": "RandomProbability", "probability": 0.0})"), "False");
    EXPECT_EQ(SayBool(R"({"node": "RandomProbability", "probability": 1.5})"), "True");
}

TEST_F(LogicNodeTest, BreakersGiveEachPart) {
    Run(R"([{"node": "BreakVector3", "label": "v", "input": [1, 2, 3]},
            {"node": "BreakColor", "label": "c", "input": [0.5, 0.25, 0, 1]},
            {"node": "Say", "text": {"node": "FloatToString", "number": {"from": "v.z"}}},
            {"node": "Say", "text": {"node": "FloatToString", "number": {"from": "c.g"}}},
            {"node": "Say", "text": {"node": "Vector3ToString", "vector3":
                {"node": "AverageVector3", "v1": [0, 0, 0], "v2": [2, 4, -6]}}}])");
    // The labels let a later node pick one part by name: z of the vector is 3 and g of the colour
    // is 0.25. The average is taken for each axis, so 0 and -6 give -3.
    EXPECT_EQ(Said(), "3 0.25 (1.00, 2.00, -3.00)");
    // The input names only some fields of the hit; the parts that are read are among them.
    Run(R"([{"node": "BreakNavMeshHit", "label": "hit", "input": {"position": [1, 0, 2], "normal": [1, 0, 0],
                "distance": 4}},
            {"node": "Say", "text": {"node": "Vector3ToString", "vector3": {"from": "hit.position"}}},
            {"node": "Say", "text": {"node": "FloatToString", "number": {"from": "hit.distance"}}}])");
    EXPECT_EQ(Said(), "(1.00, 0.00, 2.00) 4");
}

TEST_F(LogicNodeTest, DebugLogWritesTheNodeIdAndTheMessage) {
    BrindleScript* script = Load(R"([{"node": "DebugLog", "label": "log", "message": "hello", "logType": "Warning"},
        {"node": "DebugLog", "message": "quiet", "logType": "Assert"}, {"node": "DebugLogMirror", "message": "plain",
        "logType": "Error"}, {"node": "MiniParseNode"}, {"node": "Say", "text": "on"}])");
    // Begun by hand because the script is needed afterwards to look up the node's id.
    Begin(script);
    Step();
    // "DebugLog" puts the id of its node before the message, and "DebugLogMirror" writes the
    // message alone.
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "hello"),
              std::vector<std::string>{NodeOf(*script, "log").id().ToString() + ": hello"});
    EXPECT_EQ(TakeErrors("plain"), std::vector<std::string>{"plain"});
    EXPECT_EQ(TakeErrors("not implemented").size(), 1);
    // The node that is not implemented logs one error but does not hold up the script.
    EXPECT_EQ(Said(), "on");
}

TEST_F(LogicNodeTest, AssertNodesRunningReadsDecimalIds) {
    // The node looks for ids as decimal numbers, so the label is hashed here in the way the
    // script's own ids are. The entry "x1" is no such number and must not disturb the check of the
    // other.
    const std::int64_t pause = BTID::FromHashString("pause").id();
    for (const auto& [running, errors] : {std::pair{"true", 0}, {"false", 1}}) {
        // The pause stands in the first arm so that it is already waiting when the second arm
        // checks for it. Expecting it to run gives no error, and expecting the opposite gives one.
        Run(Format(R"([{{"split": [[{{"node": "Pause", "label": "pause", "frames": 5}}],
            [{{"node": "AssertNodesRunning", "nodeIds": ["x1", "{0}"], "running": {1}}}]]}}])",
                   pause, running));
        EXPECT_EQ(TakeLogged(LogLevel::Warning, "Checking execution from node").size(), 1);
        EXPECT_EQ(TakeErrors("to not be running, but it was found").size(), errors);
    }
}

} // namespace
} // namespace BrindleTools
