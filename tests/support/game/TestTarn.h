#pragma once

#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/ui/UIManager.h"
#include "support/sdk/TestSdk.h"

#include <functional>
#include <string_view>

namespace Testing {

/// The real game, on the real content. A test's own content, added before the boot, takes the place of the game's.
///
///     TEST_F(TarnTest, Pauses) {
///         BeginGame();
///         panel<SettingsMenuPanel>().SetVisible(true);
///         ...
///     }
///
/// Each step runs frames until it is done, and throws when that does not come.
class TestTarn : public TestSdk {
public:
    TestTarn();

    /// Opens the first scene, as the program does on a first start. It runs no frame.
    static void Launch();
    /// Passes over the splash and the intro, to the main menu or else into the saved game.
    static void Boot();
    /// Boots, and plays a new game or the saved one.
    static void BeginGame();
    /// The same in that scene, or those, in place of the first island.
    static void BeginGameIn(const std::vector<std::string>& scenes);
    /// Answers whether it succeeded.
    [[nodiscard]] static bool SaveGame();
    /// Back to the main menu, without saving; and from there into the saved game, or a new one.
    static void EndGame();
    static void ContinueGame();

    static void AwaitMenu();
    static void AwaitGame();
    static void Await(std::string_view what, const std::function<bool()>& condition, double maxSeconds = 30);
    /// Waits for the object at that path to be active, and taps it.
    static void Tap(std::string_view path);
    static bool IsShown(std::string_view path);

    static Tarn::TarnGameController& controller() { return *Tarn::TarnGameController::current(); }
    static Tarn::TarnGameInstance& game() { return *Tarn::TarnGameInstance::current(); }
    template <class T>
    static T& manager() {
        return *game().managers()->GetManager<T>();
    }
    template <class T>
    static T& panel() {
        return *manager<Tarn::UIManager>().GetPanel<T>();
    }
};

class TarnTest : public testing::Test, public TestTarn {};

} // namespace Testing
