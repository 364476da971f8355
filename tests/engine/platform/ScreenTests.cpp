/*
 * Pins the arithmetic between the window's pixels and the surface's: sizes, dpi, safe area and
 * positions.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ScreenTest, AScaledSurfaceKeepsPhysicalSizesAndFollowsTheWindow) {
    Screen::setDisplay({.windowSize = {2400, 1080}, .dpi = 400, .hiddenMargins = {100, 0, 0, 40}});
    // 1800 / 2400 is a scale of 0.75, so 400 dpi becomes 300 and the margins of 100 and 40 become
    // 75 and 30.
    Screen::SetResolution({1800, 810});
    EXPECT_EQ(Screen::size(), Vector2Int(1800, 810));
    EXPECT_FLOAT_EQ(Screen::dpi(), 300);
    EXPECT_EQ(Screen::safeArea().min(), Vector2(75, 0));
    EXPECT_NEAR(Screen::safeArea().yMax(), 780, 1e-3);

    // The scale outlives the change of window: 800 * 0.75 = 600.
    Screen::setDisplay({.windowSize = {800, 800}});
    EXPECT_EQ(Screen::size(), Vector2Int(600, 600));
}

TEST(ScreenTest, ASurfaceOfAnotherShapeIsCentredInTheWindow) {
    Screen::SetResolution({360, 360});
    // In a 1280 by 720 window, (1280 - 720) / 2 = 280 is left over on either side.
    EXPECT_EQ(Screen::areaInWindow(), Rect(280, 0, 720, 720));
    EXPECT_EQ(Screen::FromWindow({300, 720}), Vector2(10, 360));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 360, 360));

    Screen::SetResolution({0, -5});
    EXPECT_EQ(Screen::size(), Vector2Int::one);
}

} // namespace
} // namespace Engine
