#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/instancing/IGameController.h"
#include "framework/state/SaveResults.h"
#include "game/Prelude.h"

#include <deque>

namespace BT::Packages::UITools {
class UIUtilityScreen;
}

namespace Tarn {

/// The words of the system's dialogs, from the package "SYS.SYSTEM".
class TarnSystemText final : public Asset {
    REFLECTED(TarnSystemText, Asset);

public:
    TextLocalizationReference retryButtonText;
    TextLocalizationReference continueButtonText;
    TextLocalizationReference okButtonText;
    TextLocalizationReference cancelButtonText;
    TextLocalizationReference deleteButtonText;
    TextLocalizationReference yesButtonText;
    TextLocalizationReference noButtonText;
    TextLocalizationReference quitButtonText;
    TextLocalizationReference userChangeHeaderDefault;
    TextLocalizationReference userChangeMessageDefault;
    TextLocalizationReference saveFailSpaceHeaderDefault;
    TextLocalizationReference saveFailSpaceMessageDefault;
    TextLocalizationReference saveFailOtherHeaderDefault;
    TextLocalizationReference saveFailOtherMessageDefault;
    TextLocalizationReference loadFailCorruptHeaderDefault;
    TextLocalizationReference loadFailCorruptMessageDefault;
    TextLocalizationReference loadFailMissingHeaderDefault;
    TextLocalizationReference loadFailMissingMessageDefault;
    TextLocalizationReference loadFailOtherHeaderDefault;
    TextLocalizationReference loadFailOtherMessageDefault;
    TextLocalizationReference deleteFailMissingHeaderDefault;
    TextLocalizationReference deleteFailMissingMessageDefault;
    TextLocalizationReference deleteFailOtherHeaderDefault;
    TextLocalizationReference deleteFailOtherMessageDefault;
    TextLocalizationReference resetSettingsButtonText;
    TextLocalizationReference settingsLoadFailCorruptHeaderDefault;
    TextLocalizationReference settingsLoadFailCorruptMessageDefault;
    TextLocalizationReference settingsLoadFailOtherHeaderDefault;
    TextLocalizationReference settingsLoadFailOtherMessageDefault;
    TextLocalizationReference cloudConflictTitle;
    TextLocalizationReference cloudConflictBody;
    TextLocalizationReference cloudConflictRemote;
    TextLocalizationReference cloudConflictLocal;
};

/// Asks the player about saves, settings and profiles, on one utility screen. A question that comes while another is
/// open waits for its turn, unless it is the same question: then it joins that one, and the one answer answers both.
/// Without a screen nobody can answer: each question then takes the answer that deletes nothing of the player's, and
/// says so in the log.
class SystemDialogs final : public Object {
    REFLECTED(SystemDialogs, Object);

public:
    using UtilityScreen = BT::Packages::UITools::UIUtilityScreen;

    /// Either may be empty.
    SystemDialogs(Ref<UtilityScreen> screenTemplate, Ref<TarnSystemText> texts);

    /// Answers true: quit the game.
    void ShowUserChange(Action<bool> callback);
    /// Answers whether to use the remote copy.
    void ShowCloudConflict(Action<bool> callback);
    /// These two answer whether to try again, which neither offers.
    void ShowSaveError(SaveOperationResultType result, Action<bool> callback);
    void ShowDeleteError(DeleteOperationResultType result, Action<bool> callback);
    /// These two offer to try again, or to delete the save or the settings.
    void ShowLoadError(LoadOperationResultType result, Action<LoadErrorAnswer> callback);
    void ShowSettingsLoadError(LoadOperationResultType result, Action<LoadErrorAnswer> callback);

private:
    using Text = TextLocalizationReference TarnSystemText::*;

    struct Choice {
        std::string label;
        Action<> choose;
    };

    struct Dialog {
        /// What the log calls the question.
        std::string_view subject;
        std::string title;
        std::string message;
        std::vector<Choice> choices;
        /// When nobody can be asked: never a choice that deletes anything of the player's.
        Action<> unasked;
        /// What that does, for the log.
        std::string_view unaskedOutcome;
        /// Once a button is pressed, nothing joins it any more.
        bool isAnswered = false;

        /// Whether the player could tell the two apart.
        bool IsSameQuestion(const Dialog& other) const;
    };

    /// `builtIn` stands in when there are no texts.
    std::string Words(Text text, std::string_view builtIn = {}) const;
    Choice Ok(Action<> choose) const;
    /// What a question about a file that cannot be read says. Each text has its built-in stand-in.
    struct FailedLoadTexts {
        std::string_view subject;
        Text corruptTitle;
        Text otherTitle;
        std::string_view title;
        Text corruptMessage;
        Text otherMessage;
        std::string_view message;
        /// The choice that gives the file up.
        Text giveUp;
        std::string_view giveUpLabel;
        std::string_view unaskedOutcome;
    };

    void AskAboutFailedLoad(LoadOperationResultType result, Action<LoadErrorAnswer> callback,
                            const FailedLoadTexts& texts);
    void Enqueue(Dialog dialog);
    void ShowFirst();
    /// The player pressed the button of this choice of the dialog on the screen.
    void Choose(std::size_t choice);
    void OnHidden();

    Ref<UtilityScreen> _utilityScreen;
    Ref<TarnSystemText> _texts;
    /// The first is on the screen.
    std::deque<Dialog> _dialogs;
};

} // namespace Tarn
