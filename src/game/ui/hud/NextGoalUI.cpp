/*
 * Keeps the goal text in step with the goal that the player has. A new goal arrives from the
 * tutorial manager, and its uid goes into a saved variable. After a zone load or a language
 * change, the uid is looked up in the goal list again and the text is rebuilt from what is found.
 */
#include "game/ui/hud/NextGoalUI.h"

#include "engine/ui/Text.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "game/ui/UIManager.h"
#include "game/world/tutorials/TutorialManager.h"

namespace Tarn {

DESCRIBE(NextGoalUI) {
    using C = NextGoalUI;
    type.Field("_text", &C::_text).Field("_saveId", &C::_saveId).PublicField("goalList", &C::goalList);
}

void NextGoalUI::Set(Ref<PlayerGoalObject> newGoal) {
    // A null goal leaves both the saved uid and the shown text as they were.
    if (!newGoal)
        return Log::Warning("Cannot set NULL goal", this);
    _saveId.setValue(newGoal->uid);
    UpdateGoalText(newGoal->goalText.GetValue());
    // A line hidden while no goal stood shows again with the new one.
    _text->sceneObject().SetActive(true);
}

// Goes through the list in order, skipping null entries, and returns the text of the first goal
// whose uid matches.
std::string NextGoalUI::GetCurrentGoalLocalizationText() const {
    const std::string uid = _saveId.value().value_or("");
    for (const Ref<PlayerGoalObject>& goal : goalList) {
        if (goal && goal->uid == uid)
            return goal->goalText.GetValue();
    }
    return {};
}

void NextGoalUI::LoadPlayerGoal(Ref<Zone> /*newZone*/) {
    UpdateGoalText(GetCurrentGoalLocalizationText());
}

void NextGoalUI::OnLanguageChanged(const std::string& /*language*/) {
    // The variable holds a uid and not the text, so the goal can be read anew in the new language.
    UpdateGoalText(GetCurrentGoalLocalizationText());
}

void NextGoalUI::UpdateGoalText(std::string_view newText) {
    _text->setText(newText);
}

void NextGoalUI::BWAwake() {
    _uiManager = RunningGame::FindManager<UIManager>();
    _tutorialManager = RunningGame::FindManager<TutorialManager>();
    if (_uiManager)
        _uiManager->onZoneLoaded.Add(this, &NextGoalUI::LoadPlayerGoal);
    if (_tutorialManager)
        _tutorialManager->onSetPlayerGoal.Add(this, &NextGoalUI::Set);
    if (const auto localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.Add(this, &NextGoalUI::OnLanguageChanged);
}

// Takes back what BWAwake added, so that none of the three sources calls a destroyed object.
void NextGoalUI::BWOnDestroy() {
    if (_uiManager)
        _uiManager->onZoneLoaded.RemoveAll(this);
    if (_tutorialManager)
        _tutorialManager->onSetPlayerGoal.RemoveAll(this);
    if (const auto localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.RemoveAll(this);
}

} // namespace Tarn
