/*
 * Checks that settings widgets and stored settings keep each other up to date, and that option
 * objects show only under their conditions. The fixture begins a game, saves the settings and
 * waits until that is done, so a later isDirty() tells whether a widget wrote by itself. A test
 * then builds its widget from JSON, changes it as a player would, and reads the result from the
 * store or the screen.
 */
#include "UIToolsTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/TestUI.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {
namespace {

using namespace Testing;

using testing::ElementsAre;

class SettingTest : public UIToolsTest {
protected:
    SettingTest() {
        AddContent({{"SingletonAssets/BuildManager",
                     R"({ "type": "BuildManager", "_buildData": { "_customDefines": ["A"] } })"}});
        Play();
        settings().SaveSettings();
        Await("the settings", [] { return !settings().isDirty(); });
    }

    Dropdown& ShowDropdown(const std::string& widget) {
        ShowUI(R"([ { "name": "Choice", "extends": "ui/widgets/Dropdown.template", "components": [)" + widget + R"(] },
            { "name": "Label", "text": {},
              "components": [ { "type": "LocalizedUIText", "_localizationReference": "TEST.UI#play" } ] } ])");
        return Get<Dropdown>("Choice");
    }

    static int StoredInt(std::string_view key) {
        int value = 0;
        EXPECT_TRUE(settings().TryGetInt(SettingType::Global, key, value));
        return value;
    }
};

TEST_F(SettingTest, ASliderWritesItsSettingAndFollowsALoad) {
    ShowUI(R"([ { "name": "Value", "text": {} },
        { "name": "Level", "extends": "ui/widgets/Slider.template", "slider": { "max": 10 }, "components": [
            { "type": "SettingSlider", "_setting": "level", "_valueText": "../Value", "_valuePostfix": " m" } ] } ])");
    Slider& slider = Get<Slider>("Level");
    EXPECT_EQ(TextAt("Value"), "1 m");
    EXPECT_FALSE(settings().isDirty());

    // The integer setting drops the fraction, 7.9 to 7, while the text keeps the slider's own
    // value.
    slider.setValue(7.9F);
    EXPECT_EQ(StoredInt("level"), 7);
    EXPECT_EQ(TextAt("Value"), "7.9 m");
    // The drag ends at 1.2 widths, past the right end, so the value stops at the maximum of 10.
    DragFinger(ScreenPointOf(slider), ScreenPointOf(slider, {1.2F, 0.5F}));
    EXPECT_EQ(StoredInt("level"), 10);

    // Reverting goes back to the saved level of 1, and the slider takes it over within five
    // frames.
    settings().RevertSettings();
    Step(5);
    EXPECT_EQ(slider.value(), 1);

    // An inactive slider no longer writes: the 3 stays out of the store, which keeps the reverted
    // 1.
    At("Level").SetActive(false);
    slider.setValue(3);
    EXPECT_EQ(StoredInt("level"), 1);
}

TEST_F(SettingTest, AToggleWritesItsSetting) {
    ShowUI(R"([ { "name": "Hints", "extends": "ui/widgets/Toggle.template",
                  "components": [ { "type": "SettingToggle", "_setting": "hints" } ] } ])");
    EXPECT_TRUE(Get<Toggle>("Hints").isOn());
    Get<Toggle>("Hints").setIsOn(false);
    // Starts as the opposite of the expected result, so a read that leaves it alone can't pass.
    bool hints = true;
    EXPECT_TRUE(settings().TryGetBool(SettingType::Global, "hints", hints));
    EXPECT_FALSE(hints);
}

TEST_F(SettingTest, TheLanguageDropdownChangesLocalizedTexts) {
    Dropdown& dropdown =
        ShowDropdown(R"({ "type": "LanguageDropdown", "_settingType": "User", "_settingKey": "language_text" })");
    EXPECT_THAT(dropdown.options(), ElementsAre("English", "Français"));
    EXPECT_EQ(TextAt("Label"), "Play");
    dropdown.setValue(1);
    Step(3);
    EXPECT_EQ(TextAt("Label"), "On <b>joue</b>");
}

TEST_F(SettingTest, TheQualityDropdownKeepsItsChoiceInANewLanguage) {
    // Absurd is not offered, so the stored level 1 picks High, the second option that is left. The
    // language change has to rebuild the names without writing the setting.
    const Dropdown& dropdown = ShowDropdown(R"({ "type": "QualityDropdown", "_settingKey": "level",
        "_localizedQualitySettingNames": [
            { "rawUnlocalizedString": "Low", "localizedQualitySettingName": "TEST.UI#low" },
            { "rawUnlocalizedString": "Absurd", "localizedQualitySettingName": "TEST.UI#play" },
            { "rawUnlocalizedString": "High", "localizedQualitySettingName": "TEST.UI#high" } ] })");
    EXPECT_THAT(dropdown.options(), ElementsAre("Low", "High"));
    SwitchToFrench();
    EXPECT_THAT(dropdown.options(), ElementsAre("Bas", "Haut"));
    EXPECT_EQ(TextAt("Choice/Caption"), "Haut");
    EXPECT_FALSE(settings().isDirty());
}

TEST_F(SettingTest, ADropdownReportsAMissingKeyUnlessItHasNothingToOffer) {
    // With no options the dropdown hides its object, and the missing key goes unreported.
    ShowDropdown(R"({ "type": "DisplayDropdown", "_settingKey": "lost" })");
    EXPECT_FALSE(At("Choice").activeSelf());

    // Two separate reports are due: one as the widget reads its key when shown, one as the choice
    // is written.
    Dropdown& dropdown = ShowDropdown(R"({ "type": "LanguageDropdown", "_settingKey": "lost" })");
    ExpectError("[SettingDropdown]: Could not get setting of type Global with name \"lost\".");
    dropdown.setValue(1);
    ExpectError("Could not find setting of type Global with key lost");
}

TEST_F(SettingTest, TheResolutionDropdownAppliesWhatItStores) {
    Screen::setDisplay({.resolutions = {{800, 600, 60}, {1920, 1080, 60}, {1920, 1080, 0}}});
    Dropdown& dropdown = ShowDropdown(R"({ "type": "ResolutionDropdown" })");
    ExpectError("[ResolutionDropdown] Could not get setting of type Global with name \"resolution_refresh\".");
    EXPECT_THAT(dropdown.options(), ElementsAre("800x600 @60Hz", "1920x1080 @60Hz", "1920x1080"));
    // The stored 1920 by 1080 has no refresh setting beside it, and the match is the entry with
    // rate 0, at index 2, not the 60 Hz one at index 1.
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(Screen::width(), 1920);

    dropdown.setValue(0);
    EXPECT_EQ(StoredInt("resolution_y"), 600);
    EXPECT_EQ(Screen::width(), 800);
}

TEST_F(SettingTest, AnOptionShowsOnlyWhereItBelongs) {
    Platform::setCurrent(RuntimePlatform::Android);
    // A list counts only with its flag, as the first row shows. With A as the sole define, an
    // only-show rule for A and B fails because it needs both, while a don't-show rule for the same
    // pair hides the object on A alone.
    const std::pair<std::string, bool> cases[] = {
        {R"("_onPlatforms": ["IOS"])", true},
        {R"("_onlyShowOnPlatforms": true, "_onPlatforms": ["IOS"])", false},
        {R"("_onlyShowOnPlatforms": true, "_onPlatforms": ["IOS", "Android"])", true},
        {R"("_dontShowOnPlatforms": true, "_offPlatforms": ["Android"])", false},
        {R"("_onlyShowWithSocialType": true, "_onSocialTypes": ["GameSocialPlatform"])", true},
        {R"("_dontShowWithSocialType": true, "_offSocialTypes": ["GameSocialPlatform"])", false},
        {R"("_onlyShowWithBuildDefines": true, "_onBuildDefines": ["A"])", true},
        {R"("_onlyShowWithBuildDefines": true, "_onBuildDefines": ["A", "B"])", false},
        {R"("_dontShowWithBuildDefines": true, "_offBuildDefines": ["A", "B"])", false},
    };
    for (const auto& [rules, shows] : cases)
        EXPECT_EQ(Spawn(R"({ "components": [ { "type": "UIOptionConditions", )" + rules + "} ] }").activeSelf(), shows)
            << rules;
}

} // namespace
} // namespace BT::Packages::UITools
