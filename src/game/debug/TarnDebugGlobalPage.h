#pragma once

#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Tarn {

/// The debug sheet's main page: the cheat switches, one-shot actions on the running game, and links to the other
/// pages. Every cell shows the value read when the page was built.
class TarnDebugGlobalPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugGlobalPage, DebugPage);

public:
    std::string Title() const override { return "Debug Global"; }
    Routine Initialize() override;

    /// Sets every bool of the banks "ItemUnlocks" and "FeatureUnlocks".
    static void UnlockAllItems();
    /// 120 frames a second, or the platform's own rate.
    static void OnUncapFPS(bool val);
    static void StopAllTutorials();
    /// Stops the main script channel, lets possessed creatures go, closes the pictures in picture and releases every
    /// pause of the simulation.
    static void StopAllCutscenes();

    /// "NULL" without a path finder, "no threads", or "num threads: N".
    static std::string currentAstarSetting();
    /// The path finder's milliseconds a frame; 10 without one, which also drops the change.
    static float aStarSingleThreadTime();
    static void setAStarSingleThreadTime(float milliseconds);

    void TestTelemetry();
    void OnToggleGridlines(bool val);
    void OnScreenSafeAreaOverlayToggled(bool isEnabled);
    void SkipEpilogueSequence();
    void SetMainCameraSizeToZero();
    void SetMainCameraPositionToInfinity();
};

} // namespace Tarn
