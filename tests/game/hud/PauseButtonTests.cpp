/*
 * Checks that the pause button brings up the settings menu, firing the button's click event
 * directly instead of tapping, and giving the menu a second to appear.
 */
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/hud/PauseButtonOverlay.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "support/game/TestTarn.h"

namespace Tarn {
namespace {

using namespace Testing;

TEST_F(TarnTest, ThePauseButtonOpensTheSettingsInAGame) {
    BeginGame();
    EXPECT_FALSE(panel<SettingsMenuPanel>().IsVisible());
    panel<PauseButtonOverlay>().transform().Find("Button")->GetComponent<Button>()->onClick.Fire();
    StepSeconds(1);
    EXPECT_TRUE(panel<SettingsMenuPanel>().IsVisible());
}

} // namespace
} // namespace Tarn
