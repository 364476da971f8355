#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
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
    TextLocalizationReference cloudConflictTitle;
    TextLocalizationReference cloudConflictBody;
    TextLocalizationReference cloudConflictRemote;
    TextLocalizationReference cloudConflictLocal;
};

/// Asks the player about saves and profiles, on one utility screen. A question that comes while another is open waits
/// for its turn. Without a screen, each is answered at once as its last button would.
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
    /// These three answer whether to try again, which only a load offers.
    void ShowSaveError(SaveOperationResultType result, Action<bool> callback);
    void ShowLoadError(LoadOperationResultType result, Action<bool> callback);
    void ShowDeleteError(DeleteOperationResultType result, Action<bool> callback);

private:
    struct Choice {
        std::string label;
        bool answer = false;
    };

    struct Dialog {
        std::string title;
        std::string message;
        std::vector<Choice> choices;
        Action<bool> callback;
    };

    /// `builtIn` stands in when there are no texts.
    std::string Words(TextLocalizationReference TarnSystemText::* text, std::string_view builtIn = {}) const;
    Choice Ok(bool answer) const;
    void Enqueue(Dialog dialog);
    void ShowFirst();
    void OnHidden();

    Ref<UtilityScreen> _utilityScreen;
    Ref<TarnSystemText> _texts;
    /// The first is on the screen.
    std::deque<Dialog> _dialogs;
};

} // namespace Tarn
