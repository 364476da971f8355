/*
 * Zone and progress nodes are run here against a zone with one scene, a zone with none, and
 * references to two states of a progress map. Loads are checked through the zone service, and the
 * other results through the words a script says. A load that takes time is given 40 steps; what
 * has to happen in the same frame is read without a step.
 */
#include "ScriptTest.h"
#include "framework/instancing/ZoneService.h"
#include "framework/scene/Zone.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"
#include "support/TestLog.h"

namespace BrindleTools {
namespace {

using namespace Testing;

struct WithZones {
    WithZones() {
        AddContent({{"Shore.scene", R"({"objects": []})"},
                    {"Shore.zone", R"({"$labels": ["bt_core"], "_loadTargets": ["Shore.scene"]})"},
                    {"Empty.zone", R"({"$labels": ["bt_core"], "_loadTargets": []})"}});
    }
};

// WithZones is listed first and so is constructed first, which puts the zone files into the
// content before ScriptTest is set up.
class ZoneNodeTest : private WithZones, public ScriptTest {
protected:
    static IZoneService& zones() { return *services().GetZoneService(); }
    static Zone& Get(const std::string& name) { return *Assets::Load<Zone>(name + ".zone"); }
};

TEST_F(ZoneNodeTest, LoadingWaitsForTheZoneAndThenForItsScenes) {
    Run(R"([{"node": "LoadZone", "zone": "Shore.zone", "waitForZoneToBeReady": true,
             "Begin": {"node": "Say", "text": "begin"}}, {"node": "Say", "text": "loaded"}])");
    EXPECT_EQ(Said(), "begin");
    Step(40);
    EXPECT_EQ(Said(), "loaded");
    EXPECT_TRUE(zones().IsZoneLoaded(&Get("Shore")));

    // Once it is loaded, nothing waits.
    Run(R"([{"node": "LoadZone", "zone": "Shore.zone", "Begin": {"node": "Say", "text": "begin"}},
            {"node": "Say", "text": {"node": "BooleanToString", "boolean": {"node": "IsZoneLoaded", "zone": "Shore.zone"}}},
            {"node": "UnloadZone", "zone": "Empty.zone"}, {"node": "Say", "text": "same frame"}])");
    EXPECT_EQ(Said(), "begin True same frame");
}

TEST_F(ZoneNodeTest, AMissingZoneCompletesAtOnce) {
    // None of these nodes has a zone. Each lets the script go on without a step, and the
    // transition does so without taking "Success".
    Run(R"([{"node": "LoadZone"}, {"node": "UnloadZone"}, {"node": "BeginScenesInZone"}, {"node": "EndScenesInSZone"},
            {"node": "TransitionToZone", "Success": {"node": "Say", "text": "success"}},
            {"node": "Say", "text": {"node": "BooleanToString", "boolean": {"node": "IsZoneLoaded"}}}])");
    EXPECT_EQ(Said(), "False");
}

TEST_F(ZoneNodeTest, TheDebugLoadOnlyLoadsIntoAnEmptyGame) {
    Run(R"([{"node": "DebugLoadZone", "zone": "Empty.zone"}])");
    ExpectWarning("DebugLoadZone:</color> Zone Empty was loaded using a debug node.");
    // "Empty" is loaded by now, so this second debug load is ignored. The 40 steps are as many as
    // a real load of "Shore" gets above, so the zone is not merely late.
    Run(R"([{"node": "DebugLoadZone", "zone": "Shore.zone"}])");
    Step(40);
    EXPECT_FALSE(zones().IsZoneLoaded(&Get("Shore")));
}

TEST_F(ZoneNodeTest, ProgressChecksFollowTheMapOrKeepWhatTheyFound) {
    // Builds one step that says the result of a check. Doubled braces come out of Format as single
    // ones. The state goes in as raw JSON, so the caller adds the quotes, while the condition is
    // quoted here.
    const auto check = [](std::string_view condition, std::string_view state) {
        return Format(R"({{"node": "Say", "text": {{"node": "BooleanToString", "boolean":
            {{"node": "CheckProgressStateComputeNode", "progressStateReference": {0}, "conditionType": "{1}"}}}}}})",
                      state, condition);
    };
    std::string unlinked;
    // A reference with no state counts as being in the state and having been there, so the two
    // "Not" conditions are false, and it cannot be progressed to.
    for (const char* condition :
         {"IsInState", "HasBeenToState", "IsNotInState", "HasNotBeenToState", "CanProgressTo", "CannotProgressTo"})
        unlinked += (unlinked.empty() ? "" : ", ") + check(condition, "{}");
    Run("[" + unlinked + "]");
    EXPECT_EQ(Said(), "True True False False False True");

    // "early" holds the answer from before the change, so it is still true once the state is
    // "Late", and a fresh check of "Late" is true as well.
    Run(R"([{"node": "CheckProgressState", "label": "early", "progressStateReference": "Tale.progress#Early",
             "conditionType": "IsInState"},
            {"node": "SetProgressState", "progressStateReference": "Tale.progress#Late"},
            {"node": "Say", "text": {"node": "BooleanToString", "boolean": {"from": "early"}}},
            )" +
        check("IsInState", R"("Tale.progress#Late")") + R"(,
            {"node": "SetProgressState", "progressStateReference":
                {"node": "GetContextualProgressStateReference"}}])");
    EXPECT_EQ(Said(), "True True");
}

} // namespace
} // namespace BrindleTools
