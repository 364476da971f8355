/*
 * Samples a navigation mesh from points at various heights above a floor and checks whether a
 * position is found within the limit.
 */
#include "engine/scene/SceneObject.h"
#include "framework/core/AIHelper.h"
#include "support/TestEngine.h"

namespace BrindleTools {
namespace {

class NavigationHelpers : public Testing::EngineTest {};

TEST_F(NavigationHelpers, SampleWithinWideningReachUpToTheLimit) {
    Spawn(R"({ "components": [{ "type": "NavMeshSurface" }] })");
    // Its top lies at -0.5 + 0.5 = 0, so a point's height is also its distance from the floor.
    Spawn(R"({ "position": [0, -0.5, 0], "components": [{ "type": "BoxCollider", "size": [6, 1, 6] }] })");
    const NavMeshQueryFilter filter;
    NavMeshHit hit;
    // In the first case 0.5 is found despite a limit of 0.1, so a small limit does not shorten the
    // first reach. Beyond that the limit holds: 6.9 is found within 7, but 6.5 is not within 6.
    for (const auto& [height, maxDistance, found] : {std::tuple{0.5F, 0.1F, true},
                                                     {3.0F, 5.0F, true},
                                                     {6.9F, 7.0F, true},
                                                     {6.5F, 6.0F, false},
                                                     {50.0F, 99.0F, true},
                                                     {150.0F, 120.0F, false}}) {
        EXPECT_EQ(AIHelper::SamplePositionAccurate({1, height, 1}, hit, maxDistance, filter), found) << height;
        EXPECT_EQ(hit.hit, found);
        if (found)
            EXPECT_NEAR(hit.distance, height, 0.2) << height;
    }
}

} // namespace
} // namespace BrindleTools
