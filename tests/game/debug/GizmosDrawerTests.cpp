/*
 * Checks that a shape drawn while debug shapes are switched off is not kept, and that the others
 * leave the drawer once their time has run out.
 */
#include "engine/render/DebugShapes.h"
#include "game/debug/GizmosDrawer.h"
#include "support/framework/TestGame.h"

namespace Testing {
namespace {

using namespace Tarn;

TEST_F(GameTest, GizmosLastForTheirTimeAndNeverPileUpWithoutAPass) {
    Boot();
    GizmosDrawer& drawer = *GizmosDrawer::instance();
    DebugShapes::setIsEnabled(false);
    drawer.DrawCube({}, 1, Color::white, 1);
    EXPECT_EQ(drawer.shapeCount(), 0);

    DebugShapes::setIsEnabled(true);
    // With a time of 0 the sphere is gone after one step, so the count of 1 is the line with its
    // 0.5 seconds.
    drawer.DrawWireSphere({}, 1, Color::white, 0);
    drawer.DrawLine({}, {1, 0, 0}, Color::white, 0.5F);
    Step();
    EXPECT_EQ(drawer.shapeCount(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(drawer.shapeCount(), 0);
}

} // namespace
} // namespace Testing
