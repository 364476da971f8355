/*
 * Feeds a few searches and a fixed run of frames to the debugger, then reads its lines of text
 * back.
 */
#include "engine/navigation/Path.h"
#include "engine/navigation/PathFinder.h"
#include "engine/navigation/PathfindingDebugger.h"
#include "support/TestEngine.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using PathfindingDebuggerTest = Testing::EngineTest;

TEST_F(PathfindingDebuggerTest, ShowsTheRatesOfTheLastSecond) {
    SpawnComponent<PathFinder>();
    PathfindingDebugger& debugger = SpawnComponent<PathfindingDebugger>();
    debugger.showFps = debugger.showPathProfile = true;
    const auto search = [] { PathFinder::StartPath(PointPath::Construct({0, 0, 0}, {5, 0, 5})); };

    search();
    search();
    // The 1.1 seconds close one full second that holds two searches; the third starts afterwards
    // and therefore shows only as pending.
    StepSeconds(1.1);
    search();
    EXPECT_THAT(debugger.Lines(), ElementsAre("Frames: 50/s", "Searches: 2/s, 1 pending", StartsWith("Search time: ")));
}

} // namespace
} // namespace Engine
