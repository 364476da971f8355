/*
 * Builds the shared ground of the UI tool tests: content in two languages, a game with a few
 * stored settings, and canvases made from JSON. The constructor only supplies content and boots
 * nothing, so a derived fixture can add its own before it calls Play(). input() and
 * SwitchToFrench() need the booted services, and At() needs a canvas from ShowUI().
 */
#include "UIToolsTest.h"

#include "framework/instancing/LocalizationService.h"
#include "uitools/screens/Selection.h"

namespace Testing {

using namespace BrindleTools;

UIToolsTest::UIToolsTest() {
    MountContent("content");
    AddContent({
        {"localization/en.locale", R"({ "code": "en" })"},
        {"localization/fr.locale", R"({ "code": "fr" })"},
        {"test/English", R"({ "type": "LanguageSupportInfo", "_locale": "localization/en.locale",
                              "_displayName": "English", "_hasTextLoc": true })"},
        {"test/French", R"({ "type": "LanguageSupportInfo", "_locale": "localization/fr.locale",
                             "_displayName": "Français", "_hasTextLoc": true })"},
        {"test/Languages", R"({ "type": "LanguageSupportSettings", "_languages": ["test/English", "test/French"] })"},
        {"test/TEST.UI.texts", R"({ "play": "Play", "low": "Low", "high": "High" })"},
        {"localization/fr/TEST.UI_StringTable.table", R"({ "play": "On <b>joue</b>", "low": "Bas", "high": "Haut" })"},
        {"test/Skip.action", R"({ "bindings": ["<Keyboard>/z"] })"},
    });
}

void UIToolsTest::Play(GameSetup setup) {
    // These two fields replace whatever the caller set; the rest of the setup, such as
    // registerManagers, passes through. Language 0 is English, the first in the list. No
    // resolution_refresh is stored, which the resolution test relies on.
    setup.preferences = R"({ "_languageSupport": "test/Languages" })";
    setup.settings = R"({
        "_userSettings": { "_intSettings": { "_settings": [
            { "_settingName": "language_text", "_settingData": 0 } ] } },
        "_globalSettings": {
            "_boolSettings": { "_settings": [ { "_settingName": "hints", "_settingData": true } ] },
            "_intSettings": { "_settings": [ { "_settingName": "level", "_settingData": 1 },
                                             { "_settingName": "resolution_x", "_settingData": 1920 },
                                             { "_settingName": "resolution_y", "_settingData": 1080 } ] } } })";
    Boot(std::move(setup));
    BeginGame();
}

InputService& UIToolsTest::input() {
    return *services().GetService<InputService>();
}

void UIToolsTest::SwitchToFrench() {
    services().GetLocalizationService()->SetTextLanguage("fr");
    // Texts follow the change after some frames, so callers can read French on return.
    Step(3);
}

void UIToolsTest::ShowUI(std::string_view children, bool hasEventSystem) {
    const std::string eventSystem = hasEventSystem ? R"("eventSystem": {}, )" : "";
    // The children are pasted in as they are, so they must be a complete JSON list. The new canvas
    // replaces the old one as the place where At() looks.
    _canvas =
        Spawn(R"({ "canvas": {}, "raycaster": {}, )" + eventSystem + R"("children": )" + std::string(children) + "}");
}

SceneObject& UIToolsTest::At(std::string_view path) const {
    return Ref<Transform>(_canvas->transform().Find(path))->sceneObject();
}

std::string UIToolsTest::selectedName() {
    const SceneObject* selected = BT::Packages::UITools::Selection::current();
    return selected ? selected->name() : "";
}

} // namespace Testing
