/*
 * Puts option text on screen, forwards clicks as an event, and picks the options a screen may
 * offer. A screen filters the choice's options first and then hands them to its widgets one by
 * one.
 */
#include "framework/dialogue/ChoiceUI.h"

#include "engine/ui/Text.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(OptionUI) {
    type.Field("_textObject", &OptionUI::_textObject);
}

void OptionUI::SetOption(const Shared<LoadedDialogueOption>& option) {
    if (!option)
        return;
    _currentOption = option;
    _textObject->setText(LanguageSupportInfo::currentText().Adjusted(option->text()));
}

DESCRIBE(ChoiceUIBase) {}

void ChoiceUIBase::OptionClicked(const std::string& choiceID, const std::string& optionID) {
    ActionHelper::FireAction(onOptionClicked, choiceID, optionID);
}

ChoiceUIBase::Options ChoiceUIBase::AvailableOptions(const LoadedDialogueChoice& choice) {
    Options options = choice.options();
    // Works on a copy, so the choice keeps its full list in its own order, which Chooser's option
    // indices rely on.
    std::erase_if(options, [](const Shared<LoadedDialogueOption>& option) { return !option->isAvailable(); });
    if (choice.GetComponentData<ShuffleOptions>())
        ListExtensions::Shuffle(options);
    return options;
}

} // namespace BrindleTools
