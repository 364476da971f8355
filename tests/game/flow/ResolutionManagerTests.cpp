/*
 * Checks that each resolution option leads to the size listed for its index, worked out from the
 * screen set before Boot, even after other options have changed the screen.
 */
#include "engine/platform/Screen.h"
#include "game/flow/ResolutionManager.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace Testing {
namespace {

using namespace Tarn;

TEST_F(GameTest, EveryResolutionFollowsFromTheScreenAsItWasAtTheStart) {
    Screen::setDisplay({.windowSize = {2400, 1080}});
    Boot();
    const Ref<ResolutionManager> manager = ResolutionManager::instance();
    Step(2);
    EXPECT_EQ(Screen::size(), Vector2Int(1800, 810));

    // The first three are a half, three quarters and all of 2400 by 1080. The manager's current
    // index picks the entry.
    const std::vector<Vector2Int> sizes{{1200, 540},  {1800, 810}, {2400, 1080}, {1920, 1080},
                                        {2400, 1080}, {1280, 720}, {1600, 720}};
    for (const std::string& option : ResolutionManager::GetResolutionOptions()) {
        manager->SetScreenResolution(option);
        Step();
        EXPECT_EQ(Screen::size(), sizes.at(static_cast<std::size_t>(manager->CurrentResolutionIndex()))) << option;
    }
    manager->SetScreenResolution("");
    ExpectError("Failed to parse resolution: ");
}

} // namespace
} // namespace Testing
