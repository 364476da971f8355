/*
 * Sends each choice to the console's fixed buttons and turns a click there into an answer. A click
 * is matched with the last of the open choices, written into the console, then reported to the
 * choice manager and last to the choice's UI.
 */
#include "game/story/console/ConsoleChooser.h"

#include "framework/dialogue/ChoiceManager.h"
#include "game/story/console/ConsoleChoiceUI.h"
#include "game/story/console/ConsoleTextBox.h"

namespace Tarn {

DESCRIBE(ConsoleChooser) {
    type.Field("_staticChoiceUI", &ConsoleChooser::_staticChoiceUI)
        .Field("_console", &ConsoleChooser::_console)
        .Field("_consoleLogChoiceTextFormat", &ConsoleChooser::_consoleLogChoiceTextFormat)
        .Field("_consoleLogChoiceTextSpeed", &ConsoleChooser::_consoleLogChoiceTextSpeed);
    type.Method("OnOptionButtonClicked", &ConsoleChooser::OnOptionButtonClicked, "index");
}

Chooser::ActiveChoice ConsoleChooser::BeginChoice(Shared<LoadedDialogueChoice> choice, Ref<ChoiceUIBase>,
                                                  int priority) {
    return Chooser::BeginChoice(std::move(choice), _staticChoiceUI, priority);
}

Chooser::ActiveChoice ConsoleChooser::currentChoice() const {
    return currentChoices().empty() ? ActiveChoice() : currentChoices().back();
}

void ConsoleChooser::OnOptionButtonClicked(int index) {
    const ActiveChoice current = currentChoice();
    const Shared<LoadedDialogueOption> option = _staticChoiceUI->GetShownOption(index);
    // A click can come when no choice is open or on a button that is not in use; it is then
    // ignored before anything is logged.
    if (!current.isValid() || !option)
        return;

    Echo(*option);
    // Asked after the echo, whose listeners may run code of their own, so that a choice already
    // made is not made again.
    if (_choiceManager->GetActiveChoice(current.choice->id()).isChosen)
        return;
    _choiceManager->MakeChoice(current.choice->id(), option->id());
    current.choiceUI->MakeChoice(option->id());
}

void ConsoleChooser::Echo(const LoadedDialogueOption& option) {
    std::string text = option.text();
    if (_consoleLogChoiceTextFormat.isSet())
        text = Format(_consoleLogChoiceTextFormat.GetValue(), text);
    // `true` lets the line complete without a tap.
    _console->LogText(std::move(text), true, _consoleLogChoiceTextSpeed);
}

} // namespace Tarn
