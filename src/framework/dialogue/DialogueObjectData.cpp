/*
 * Implements the extras that lines, choices and options carry in their data. Those that load a
 * screen, run a condition or follow the language start in Setup and undo it in Teardown, so the
 * two calls belong in pairs. The wait strategy keeps no state and judges by the clock alone.
 */
#include "framework/dialogue/DialogueObjectData.h"

#include "engine/scene/Time.h"
#include "framework/dialogue/ChoiceUI.h"
#include "framework/dialogue/DialogueReferences.h"
#include "framework/scene/Condition.h"

namespace BrindleTools {

DESCRIBE(DialogueObjectData) {}

DESCRIBE(ChoiceUIData) {
    type.Field("_choiceUI", &ChoiceUIData::_choiceUI);
}

void ChoiceUIData::Setup() {
    _load = _choiceUI.LoadAsync<ChoiceUIBase>();
}

void ChoiceUIData::Teardown() {
    // The prefab is reached through the load, so this has to come before the load is dropped.
    if (const Ref<ChoiceUIBase> screen = choiceUIPrefab())
        Assets::Release(screen->sceneObject());
    _load = nullptr;
}

Ref<ChoiceUIBase> ChoiceUIData::choiceUIPrefab() const {
    return _load ? _load->asset<ChoiceUIBase>() : nullptr;
}

DESCRIBE(OptionConditionData) {
    type.Field("_condition", &OptionConditionData::_condition);
}

void OptionConditionData::Setup() {
    if (_condition)
        _condition->Setup();
}

void OptionConditionData::Teardown() {
    if (_condition)
        _condition->Teardown();
}

bool OptionConditionData::conditionPassed() const {
    return ConditionExtensions::GetValue(_condition, true);
}

DESCRIBE(CharacterNameSubtitleData) {
    type.Field("_name", &CharacterNameSubtitleData::_name);
}

void CharacterNameSubtitleData::Setup() {
    _name.Cache();
    // The link refers to this object, so Teardown has to name the same pair to end it.
    _name.Link({this, &CharacterNameSubtitleData::OnLanguageChanged});
}

void CharacterNameSubtitleData::Teardown() {
    _name.Unlink({this, &CharacterNameSubtitleData::OnLanguageChanged});
}

DESCRIBE(HideSubtitleData) {}
DESCRIBE(ShuffleOptions) {}
DESCRIBE(WaitStrategyDialogueObjectData) {}
DESCRIBE(IgnorePauseWaitStrategy) {}

bool IgnorePauseWaitStrategy::NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                                 const DialogueLineReference& line, bool) {
    return Time::unscaledTime() - lineStartTime >= loadedLine.recommendedDuration() + line.timingAdjustment();
}

// Leaves out the adjustment, so the same line can give way at 12.5.
bool IgnorePauseWaitStrategy::SoftInterruptWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                                        const DialogueLineReference&, bool) {
    return Time::unscaledTime() - lineStartTime >= loadedLine.recommendedDuration();
}

} // namespace BrindleTools
