#pragma once

#include "game/ui/tutorials/ToolbarInteractableTutorial.h"

namespace Tarn {

/// A hand swipes to and fro until the player pans.
class CameraPanTutorial final : public ToolbarInteractableTutorial {
    REFLECTED(CameraPanTutorial, ToolbarInteractableTutorial);

public:
    /// Fractions of the screen, from its bottom left.
    Vector2 screenStartPosition;
    Vector2 screenEndPosition;

    Routine IEStartTutorial() { return IERun(); }
    /// Only hides it.
    void StopTutorial() { SetVisible(false); }

private:
    Routine IETutorial() override;
    void WaitForItemUse() override;
    void StopWaitingForItemUse() override;

    Vector2 FractionToLocal(Vector2 fraction) const;
};

/// Stays until the zoom changes, by whatever means.
class CameraPinchTutorial final : public ToolbarInteractableTutorial {
    REFLECTED(CameraPinchTutorial, ToolbarInteractableTutorial);

public:
    Routine IEStartTutorial() { return IERun(); }
    /// Only hides it.
    void IEStopTutorial() { SetVisible(false); }

private:
    Routine IETutorial() override { return IEFinishOnItemUse(); }
    void WaitForItemUse() override;
    void StopWaitingForItemUse() override;
};

} // namespace Tarn
