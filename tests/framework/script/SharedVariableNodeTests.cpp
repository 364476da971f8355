/*
 * Scripts read and write the variables of a "Story" bank here, and the tests compare what the
 * scripts say, or the variable's own value, with what the steps should have left. The variables
 * start from the values in the bank file. Said() gives the words of the steps joined by spaces, in
 * the order they were said.
 */
#include "ScriptTest.h"
#include "framework/state/GlobalVariableBank.h"
#include "support/TestLog.h"

namespace BrindleTools {
namespace {

using namespace Testing;

struct WithStoryBank {
    WithStoryBank() {
        AddContent({{"variables/Story.variables", R"({"variables": {"day": 3, "seen": false, "name": "Fern",
            "speed": 1.5, "spot": [1, 2, 3], "tile": [4, 5]}})"}});
    }
};

// Bases are constructed in the order listed, so WithStoryBank has added the bank file before the
// constructor of ScriptTest runs. Swapping the two would leave the file out of the content at that
// point.
class SharedVariableNodeTest : private WithStoryBank, public ScriptTest {
protected:
    static SharedIntReference day() { return SharedIntReference("Story.day"); }
};

TEST_F(SharedVariableNodeTest, AFunctionKeepsWhatItReadWhileAComputeNodeReadsAgain) {
    // "got" reads 3 before the set and still gives 3 after it, while the value node reads 5
    // afresh. "mirror" likewise keeps its 5, but it also passes on the reference, so the increment
    // through it takes the variable to 6.
    Run(R"([{"node": "GetSharedIntVariable", "label": "got", "intVariable": "Story.day"},
            {"node": "SetSharedIntVariable", "intVariable": "Story.day", "value": 5},
            {"node": "SayNumber", "number": {"from": "got"}},
            {"node": "SayNumber", "number": {"node": "GetSharedIntVariableValue", "intVariable": "Story.day"}},
            {"node": "GetSharedIntVariableMirror", "label": "mirror", "intVariable": "Story.day"},
            {"node": "IncrementSharedIntVariable", "intVariable": {"from": "mirror.Out_intVariable"}},
            {"node": "SayNumber", "number": {"from": "mirror"}},
            {"node": "SayNumber", "number": {"node": "GetSharedIntVariableValue", "intVariable": "Story.day"}}])");
    EXPECT_EQ(Said(), "3 5 5 6");
}

TEST_F(SharedVariableNodeTest, CountingWrapsAtTheLimits) {
    // MaxInt plus one becomes MinInt. The two decrements then go back over the edge to MaxInt and
    // on to MaxInt - 1.
    day().setValue(Math::MaxInt);
    Run(R"([{"node": "IncrementSharedIntVariable", "intVariable": "Story.day"}])");
    EXPECT_EQ(day().value(), Math::MinInt);
    Run(R"([{"node": "DecrementSharedIntVariable", "intVariable": "Story.day"},
            {"node": "DecrementSharedIntVariable", "intVariable": "Story.day"}])");
    EXPECT_EQ(day().value(), Math::MaxInt - 1);
}

TEST_F(SharedVariableNodeTest, EveryTypeIsSetAndRead) {
    Run(R"([{"node": "SetSharedBoolVariable", "boolVariable": "Story.seen", "value": true},
            {"node": "SetSharedStringVariableMirror", "stringVariable": "Story.name", "value": "Ash"},
            {"node": "SetSharedFloatVariable", "floatVariable": "Story.speed", "value": 0.25},
            {"node": "SetSharedVector3Variable", "vector3Variable": "Story.spot", "value": [0, 1, 0]},
            {"node": "SetSharedVector2Variable", "vector2Variable": "Story.tile", "value": [7, 8]},
            {"node": "Say", "text": {"node": "BooleanToString", "boolean":
                {"node": "GetSharedBoolVariableValue", "boolVariable": "Story.seen"}}},
            {"node": "Say", "text": {"node": "GetSharedStringVariableValue", "stringVariable": "Story.name"}},
            {"node": "Say", "text": {"node": "FloatToString", "number":
                {"node": "GetSharedFloatVariableValue", "floatVariable": "Story.speed"}}},
            {"node": "Say", "text": {"node": "Vector3ToString", "vector3":
                {"node": "GetSharedVector3VariableValue", "vector3Variable": "Story.spot"}}},
            {"node": "Say", "text": {"node": "Vector2ToString", "vector2":
                {"node": "GetSharedVector2VariableValue", "vector2Variable": "Story.tile"}}}])");
    EXPECT_EQ(Said(), "True Ash 0.25 (0.00, 1.00, 0.00) (7.00, 8.00)");
}

TEST_F(SharedVariableNodeTest, AnEmptyReferenceReadsTheDefaultAndCannotBeSet) {
    // The increment has no reference, so it logs an error and the script goes on to the next step,
    // where the vector reads as zero.
    Run(R"([{"node": "IncrementSharedIntVariable"},
            {"node": "Say", "text": {"node": "Vector3ToString", "vector3": {"node": "GetSharedVector3VariableValue"}}}])");
    ExpectError("Cannot set the value for variable with id");
    EXPECT_EQ(Said(), "(0.00, 0.00, 0.00)");
}

} // namespace
} // namespace BrindleTools
