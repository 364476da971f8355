/*
 * Builds the small game that the dialogue and localization tests share. The constructor adds
 * fonts, three languages, tables, characters and one dialogue package, and Play boots later, so a
 * test can add its own content in between. Line and Choice ask the dialogue service of the running
 * game, which makes the order Play, LoadIntro, then Line or Choice.
 */
#include "StoryTest.h"

namespace Testing {

using namespace BrindleTools;

StoryTest::StoryTest() {
    MountContent("content/sound/buildings");
    // Empty objects are enough, as the fonts are just looked up. "Lost", named by Arabic below, is
    // left out on purpose to give a replacement that cannot be found.
    for (const char* font : {"Default", "Console", "Mono", "Plain"})
        AddContent({{Format("fonts/{0}.font", font), "{}"}});
    // The French tables are incomplete: "quit" or "tale" have no translation, which lets tests see
    // the written text come through.
    AddContent({
        {"localization/en.locale", R"({ "code": "en" })"},
        {"localization/fr.locale", R"({ "code": "fr" })"},
        {"localization/ar.locale", R"({ "code": "ar" })"},
        {"test/English", R"({ "type": "LanguageSupportInfo", "_locale": "localization/en.locale",
                              "_hasTextLoc": true, "_hasAudioLoc": true })"},
        {"test/French", R"({ "type": "LanguageSupportInfo", "_locale": "localization/fr.locale",
                             "_hasTextLoc": true, "_checkGenericLanguage": true })"},
        {"test/Arabic", R"({ "type": "LanguageSupportInfo", "_locale": "localization/ar.locale",
                             "_aliasLanguageCodes": ["ara"], "_rightToLeft": true,
                             "_replacementFontPairs": [
                                 { "baseFont": "fonts/Default.font", "replacementFontAsset": "fonts/Mono.font" },
                                 { "baseFont": "fonts/Console.font", "replacementFontAsset": "fonts/Lost.font" } ],
                             "_alternateFontAsset": "fonts/Plain.font" })"},
        {"test/Languages", R"({ "type": "LanguageSupportSettings",
                                "_languages": ["test/English", "test/French", "test/Arabic"] })"},
        {"test/TEST.MENU.texts", R"({ "play": "Play", "quit": "Quit", "fern": "Fern", "who": "Stranger" })"},
        {"localization/fr/TEST.MENU_StringTable.table", R"({ "play": "Jouer", "fern": "Fougère" })"},
        {"localization/fr/TEST.INTRO1_StringTable.table", R"({ "hello": "Bonjour.", "ask.yes": "Oui" })"},
        {"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase", "characters": {
            "Fern": { "_localizedCharacterName": "TEST.MENU#fern", "_characterColor": "#00ff00" },
            "Moss": null } })"},
        {"Story.variables", R"({ "variables": { "met": false } })"},
        {"test/TEST.INTRO1.dialogue", R"({
            "lines": {
                "hello": "Fern: Hello: you.",
                "tale": ["Moss: Once.", { "by": "Fern", "text": "Twice.", "data": ["HideSubtitleData"] }],
                "voiced": { "by": "Fern", "text": "Splash.", "voice": "bath_1.ogg" },
                "masked": { "by": "Fern", "text": "Boo.",
                            "data": [{ "type": "CharacterNameSubtitleData", "_name": "TEST.MENU#who" }] } },
            "choices": {
                "ask": { "timer": 1, "options": { "again": { "text": "Again?", "if": "Story.met" },
                                                  "yes": "Yes", "no": "No" } },
                "wait": { "timer": -3, "options": { "yes": "Fine" } } } })"},
    });
}

// Replaces any preferences in the setup. The order in test/Languages gives the indices that
// settings use: English 0, French 1, Arabic 2.
void StoryTest::Play(GameSetup setup) {
    setup.preferences = R"({ "_languageSupport": "test/Languages" })";
    Boot(std::move(setup));
    BeginGame();
}

// Waits for a count of exactly one, so it suits a test that has loaded no other dialogue package.
void StoryTest::LoadIntro() {
    dialogue().LoadPackage(kCode);
    Await("the package", [] { return loadedPackageCount() == 1; });
}

// The count is not part of the interface. The cast to a reference throws if another kind of
// service is in place.
int StoryTest::loadedPackageCount() {
    return dynamic_cast<DialogueService&>(dialogue()).loadedPackageCount();
}

// The answer is read without a step in between, so it must arrive during the call.
Shared<LoadedDialogueLine> StoryTest::Line(std::string id) {
    const Pending<Shared<LoadedDialogueLine>> line;
    dialogue().GetLine({"", kCode, std::move(id)}, line.Callback());
    return *line;
}

Shared<LoadedDialogueChoice> StoryTest::Choice(std::string id) {
    const Pending<Shared<LoadedDialogueChoice>> choice;
    dialogue().GetChoice(kCode, std::move(id), choice.Callback());
    return *choice;
}

} // namespace Testing
