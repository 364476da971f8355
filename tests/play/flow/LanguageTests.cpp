/*
 * Checks that a change of language reaches texts already on the screen, is stored, and holds for a
 * new start. One test picks the language through the start screen's list as a player would, then
 * boots a second game that must come up in French. The other writes the setting directly in a
 * running game and opens the panels one after another. Both compare the shown words by object path
 * and keep photographs for the eye.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Pending.h"
#include "engine/ui/Text.h"
#include "framework/instancing/IGameSettings.h"
#include "game/ui/UIManager.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/world/core/WorldItemData.h"
#include "support/TestDrawing.h"
#include "support/TestProcess.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;

constexpr std::string_view kSettings = "Start Screen/Settings/Window";

// The path must name an object that has a `Text`, as neither lookup is checked here.
std::string TextAt(std::string_view path) {
    return SceneObject::Find(path)->GetComponent<Text>()->text();
}

// Takes a path below the settings window: `Ribbon/Title` is read at `Start
// Screen/Settings/Window/Ribbon/Title`.
std::string SettingsText(std::string_view path) {
    return TextAt(Format("{0}/{1}", kSettings, path));
}

/// Opens the start screen's settings at the display tab and picks a language from the list, as a player does.
void ChooseLanguage(TestTarn& tarn, int index) {
    tarn.Tap("Start Screen/Menu/Settings");
    tarn.StepSeconds(0.3);
    tarn.Tap(Format("{0}/Tabs/Display", kSettings));
    tarn.Tap(Format("{0}/Pages/Display/Language/Choice", kSettings));
    // The list's items exist under the choice once it has been tapped open, so this tap must
    // follow the one above. Index 0 is English and 1 is French, the same numbers that
    // `language_text` stores.
    tarn.Tap(Format("{0}/Pages/Display/Language/Choice/Dropdown List/Item {1}", kSettings, index));
    tarn.StepSeconds(0.3);
}

TEST(Language, FrenchChosenInTheSettingsRenamesTheMenusAtOnceAndOutlastsARestart) {
    RunInProcess([] {
        TestTarn tarn;
        tarn.Boot();
        EXPECT_EQ(TextAt("Start Screen/Menu/New Game/Label"), "New game");
        ChooseLanguage(tarn, 1);
        EXPECT_EQ(SettingsText("Pages/Display/Language/Choice/Caption"), "Français");
        EXPECT_EQ(SettingsText("Ribbon/Title"), "Réglages");
        EXPECT_EQ(SettingsText("Tabs/Display/Label"), "Affichage");
        EXPECT_EQ(SettingsText("Pages/Display/Language/Label"), "Langue");
        EXPECT_EQ(TextAt("Start Screen/Menu/New Game/Label"), "Nouvelle partie");
        EXPECT_EQ(TextAt("Start Screen/Menu/Status/Text"), "AUCUNE SAUVEGARDE") << "The code's own line follows too.";
        Photograph("settings-fr");
        tarn.Tap(Format("{0}/Close", kSettings));
        tarn.StepSeconds(0.5);
        Photograph("title-fr");
    });
    // Builds a new game and chooses nothing, so the French it finds can only come from what the
    // first block stored.
    RunInProcess([] {
        TestTarn tarn;
        tarn.Boot();
        EXPECT_EQ(TextAt("Start Screen/Menu/New Game/Label"), "Nouvelle partie");
        EXPECT_EQ(TextAt("Start Screen/Menu/Status/Text"), "AUCUNE SAUVEGARDE");

        // Supplies the callback that the error handler asks for. It is declared out here so that
        // it outlives the dialog; its result is not looked at.
        const Pending<bool> retry;
        tarn.controller().HandleSaveError(SaveOperationResult(SaveOperationResultType::InsufficientStorage),
                                          retry.Callback());
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Stockage plein");
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Buttons/First/Label"), "OK");
        Photograph("dialog-fr");
        tarn.Tap("UtilityScreen(Clone)/Window/Buttons/First");

        // Goes back to English, which shows that the change works in both directions and leaves 0
        // as the stored value.
        ChooseLanguage(tarn, 0);
        EXPECT_EQ(SettingsText("Ribbon/Title"), "Settings");
        EXPECT_EQ(TextAt("Start Screen/Menu/New Game/Label"), "New game");
        // Starts at -1, which is no language used here, so a read that leaves it untouched fails
        // the check below.
        int stored = -1;
        tarn.controller().settings()->TryGetInt(SettingType::User, "language_text", stored);
        EXPECT_EQ(stored, 0);
    });
}

TEST_F(TarnTest, TheGamesOwnPanelsFollowTheLanguageToo) {
    BeginGame();
    // Writes the setting without the menu, so the panels have to follow the setting itself and not
    // the list's tap.
    ASSERT_TRUE(controller().settings()->TrySetInt(SettingType::User, "language_text", 1));
    StepSeconds(0.1);

    panel<SettingsMenuPanel>().SetVisible(true);
    StepSeconds(0.3);
    EXPECT_EQ(TextAt("PauseMenu(Clone)/Window/Ribbon/Title"), "Pause");
    EXPECT_EQ(TextAt("PauseMenu(Clone)/Window/Leave/Label"), "Menu principal");
    Photograph("pause-fr");
    Tap("PauseMenu(Clone)/Window/Tabs/Extras");
    EXPECT_EQ(TextAt("PauseMenu(Clone)/Window/Pages/Extras/Videos/Label"), "Vidéothèque");
    Photograph("extras-fr");
    Tap("PauseMenu(Clone)/Window/Close");
    StepSeconds(0.5);

    SystemMessagePanel& message = *manager<UIManager>().systemMessagePanel();
    message.Prep("L’île s’est tue\u202f: «\u202fÀ bientôt\u202f!\u202f» ÉÈÊÇÔÛÏ éèêàçôûï œ");
    message.SetVisible(true);
    StepSeconds(0.5);
    EXPECT_EQ(message.transform().Find("Window/Header")->GetComponent<Text>()->text(), "SYSTÈME");
    EXPECT_EQ(message.transform().Find("Window/Hint")->GetComponent<Text>()->text(), "[ touchez pour continuer ]");
    Photograph("message-fr");
    message.SetVisible(false);
    StepSeconds(0.5);

    // The cards' own words are the system's; what they announce is the story's, which stays in English.
    struct Card {
        ItemUnlockPanel* panel;
        // The last part of the asset's path: `mine` loads `world/toolbar/mine`.
        const char* item;
        const char* title;
        const char* button;
    };
    const UIManager& ui = manager<UIManager>();
    // The two panels word the same news differently. The glitchy one spells its title with the
    // digit 0, and the translation must keep that.
    for (const Card& card : {Card{ui.itemUnlockPanel().Get(), "mine", "Débloqué\u202f!", "Compris"},
                             Card{ui.glitchyItemUnlockPanel().Get(), "chainsaw", "Débl0qué", "Accepter"}}) {
        card.panel->Prep(*Assets::Load<BaseWorldItemData>(Format("world/toolbar/{0}", card.item)));
        card.panel->SetVisible(true);
        StepSeconds(0.8);
        EXPECT_EQ(card.panel->transform().Find("Card/Ribbon/Title")->GetComponent<Text>()->text(), card.title);
        EXPECT_EQ(card.panel->transform().Find("Card/Button/Label")->GetComponent<Text>()->text(), card.button);
        Photograph(Format("unlock-fr-{0}", card.item));
        // Closes the card through its button's handler, and the wait after it lets the card leave
        // before the next one is prepared.
        card.panel->OnButtonClicked();
        StepSeconds(0.8);
    }
}

} // namespace
} // namespace Testing
