#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace BrindleTools {
class Zone;
} // namespace BrindleTools

namespace Tarn {

class PlayerGoalObject;
class TutorialManager;
class UIManager;

/// Shows the player's goal, and keeps it in a variable, so that it is saved.
class NextGoalUI final : public BWBehaviour {
    REFLECTED(NextGoalUI, BWBehaviour);

public:
    /// A goal that is not among these is lost at the next zone or language.
    std::vector<Ref<PlayerGoalObject>> goalList;

    void Set(Ref<PlayerGoalObject> newGoal);
    /// Empty when there is no such goal.
    std::string GetCurrentGoalLocalizationText() const;
    void LoadPlayerGoal(Ref<Zone> newZone);
    void OnLanguageChanged(const std::string& language);
    void UpdateGoalText(std::string_view newText);

private:
    void BWAwake();
    void BWOnDestroy();

    Ref<Text> _text;
    SharedStringReference _saveId;

    Ref<UIManager> _uiManager;
    Ref<TutorialManager> _tutorialManager;
};

} // namespace Tarn
