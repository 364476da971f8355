#pragma once

#include "framework/dialogue/Chooser.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Tarn {

class ConsoleChoiceUI;
class ConsoleTextBox;

/// Asks every choice on the console's own buttons, and echoes the answer into the console.
class ConsoleChooser final : public Chooser {
    REFLECTED(ConsoleChooser, Chooser);

public:
    /// `customUI` is passed over.
    ActiveChoice BeginChoice(Shared<LoadedDialogueChoice> choice, Ref<ChoiceUIBase> customUI, int priority) override;

    /// Not valid when none is open.
    ActiveChoice currentChoice() const;

    /// For the buttons to call, each with its place in the row.
    void OnOptionButtonClicked(int index);

private:
    void Echo(const LoadedDialogueOption& option);

    Ref<ConsoleChoiceUI> _staticChoiceUI;
    Ref<ConsoleTextBox> _console;
    /// Its {0} is the option's text.
    TextLocalizationReference _consoleLogChoiceTextFormat;
    /// In characters a second.
    float _consoleLogChoiceTextSpeed = 50;
};

} // namespace Tarn
