#pragma once

#include "game/ui/tutorials/TutorialTargetType.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/tutorials/PlayerGoalObject.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

class ToolbarInteractableTutorial;

/// Runs the tutorial panels while the simulation stands still, and publishes the player's goal. Each routine lasts
/// until the player has done what its tutorial teaches.
class TutorialManager final : public TarnManager {
    REFLECTED(TutorialManager, TarnManager);

public:
    Event<Ref<PlayerGoalObject>> onSetPlayerGoal;

    bool isRunning() const { return _isRunning; }

    Routine IEStartCameraPanTutorial();
    Routine IEStartCameraPinchTutorial();
    Routine IEStartToolbarInteractableTutorial(bool doNotPauseGame, Ref<WorldInteractableItemData> item,
                                               TutorialTargetType targetType);
    Routine IEStartToolbarToolTutorial(bool doNotPauseGame, Ref<WorldToolItemData> item, TutorialTargetType targetType);
    Routine IERunTutorial(Ref<ToolbarInteractableTutorial> tutorial, bool doNotPauseGame, Ref<BaseWorldItemData> item,
                          TutorialTargetType targetType);

    /// These only hide the panel: its tutorial still ends with the player's next pan or zoom.
    void StopCameraPanTutorial();
    void StopCameraPinchTutorial();
    /// For the debug tools: gives back one pause and frees the tabs, but stops no routine.
    void CancelAllTutorials();

    static void PauseGame(bool isPaused);
    void SetPlayerGoal(Ref<PlayerGoalObject> newGoal) { onSetPlayerGoal.Fire(newGoal); }

private:
    template <class Panel>
    Routine IERunCameraTutorial(std::string errorIfMissing);
    void SetRunning(bool isRunning, bool pausesGame);

    bool _isRunning = false;
};

} // namespace Tarn
