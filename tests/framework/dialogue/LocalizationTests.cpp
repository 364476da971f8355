/*
 * Checks how texts, sounds, pictures and icons follow the chosen language. The tests build on the
 * content of StoryTest, often add their own, call Play and then change the language through the
 * service or a setting. A reference asked for its value answers at once in the new language, but
 * linked actions and character names catch up in later steps, so Step stands between a change and
 * the checks on these. A reference read from JSON is rejected when it leads nowhere, whereas one
 * built in code answers with nothing.
 */
#include "StoryTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "framework/dialogue/LanguageHelper.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/scene/Character.h"

#include <cstdlib>

namespace BrindleTools {
namespace {

using namespace Testing;
using Texts = std::vector<std::string>;

class LocalizationTest : public StoryTest {
protected:
    // The action keeps a reference to the list, so the list must outlive every link made with it.
    static Action<const std::string&> AppendTo(Texts& texts) {
        return [&texts](const std::string& text) { texts.push_back(text); };
    }
};

TEST_F(LocalizationTest, AChangeOfLanguageReachesLabelsNamesAndPackages) {
    Play();
    LoadIntro();
    Texts label;
    auto play = Read<TextLocalizationReference>(R"("TEST.MENU#play")");
    play.Link(AppendTo(label));
    // Stores the English text. The later change does not touch this copy, so cachedValue still
    // says "Play" while GetValue already says "Jouer".
    play.Cache();
    Character& fern = *Line("hello")->character().GetCharacter();
    Step(3);
    EXPECT_EQ(fern.localizedName(), "Fern");

    localization().SetTextLanguage("fr");
    EXPECT_EQ(play.GetValue(), "Jouer");
    Step(4);

    // One entry shows that linking alone delivers nothing: the label hears of the change, not of
    // the text in force when it was linked.
    EXPECT_EQ(label, Texts{"Jouer"});
    EXPECT_EQ(play.cachedValue(), "Play");
    EXPECT_EQ(fern.localizedName(), "Fougère");
    EXPECT_EQ(Line("hello")->localizedText(), "Bonjour.");
    // Option 1 is "yes", translated under the id "ask.yes". "tale.1" is the first part of a line
    // written as a list, and the French table has no text for it.
    EXPECT_EQ(Choice("ask")->options()[1]->text(), "Oui");
    EXPECT_EQ(Line("tale.1")->localizedText(), "Once.") << "what is not translated stays as it was written";
}

TEST_F(LocalizationTest, TheDevicesRegionalLanguagePicksItsGenericOne) {
    // Must be set before Play, since the language of the device is taken up as the game starts.
    // French allows a match by its generic language, so fr-CA leads to index 1; the current code
    // stays fr-CA while the selected locale is fr.
    setenv("LC_ALL", "fr_CA.UTF-8", 1);
    Play();

    EXPECT_EQ(localization().GetCurrentTextLanguageCode(), "fr-CA");
    EXPECT_EQ(localization().GetCurrentTextLanguageIndex(), 1);
    EXPECT_EQ(Localization::selectedLocale()->code(), "fr");
    int setting = 0;
    EXPECT_TRUE(localization().GetDefaultLanguageSetting(setting));
    EXPECT_EQ(setting, 1);
}

// A full code is compared exactly, so EN finds nothing. en-US finds nothing either, because
// English does not allow the generic match, while French does: FR-ca and fr-Latn-FR are cut to
// their first part, whatever its case. Arabic answers to its alias ara, but is in neither list of
// supported languages as it declares no text or audio.
TEST_F(LocalizationTest, MatchesCodes) {
    const auto& languages = *Assets::Load<LanguageSupportSettings>("test/Languages");
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"en", 0}, {"en-US", {}}, {"EN", {}}, {"FR-ca", 1}, {"fr-Latn-FR", 1}, {"ara", 2}, {"de", {}}, {"", {}},
    };
    for (const auto& [code, index] : cases)
        EXPECT_EQ(languages.IndexOf(code), index) << code;
    EXPECT_EQ(LanguageSupportSettings::CodesOf(languages.GetSupportedTextLanguages()), (Texts{"en", "fr"}));
    EXPECT_EQ(LanguageSupportSettings::CodesOf(languages.GetSupportedAudioLanguages()), Texts{"en"});
}

// The stored index 5 lies beyond the three languages and the device's German is not among them, so
// the game starts in English.
TEST_F(LocalizationTest, FollowsTheUsersSettings) {
    setenv("LC_ALL", "de_DE", 1);
    Play({.settings = R"({ "_userSettings": {
        "_intSettings": { "_settings": [{ "_settingName": "language_text", "_settingData": 5 },
                                        { "_settingName": "language_audio" }] },
        "_boolSettings": { "_settings": [{ "_settingName": "show_subtitles", "_settingData": true }] } } })"});
    settings().LoadSettings();
    Step(5);
    Texts changes;
    localization().onTextLanguageChanged.Add(AppendTo(changes));
    EXPECT_EQ(localization().GetCurrentTextLanguageCode(), "en");

    // Storing any number succeeds, but only the first 1 changes the language. The repeated 1 is no
    // change, and 5 and -1 name no language, so a single "fr" is announced.
    for (const int index : {1, 1, 5, -1})
        ASSERT_TRUE(settings().TrySetInt(SettingType::User, "language_text", index));
    localization().SetTextLanguage("de");
    EXPECT_EQ(changes, Texts{"fr"});

    settings().TrySetInt(SettingType::User, "language_audio", 2);
    EXPECT_EQ(localization().GetCurrentAudioLanguageCode(), "ar");
    // An unknown code leads to the support of English, not to none.
    localization().SetAudioLanguage("xx");
    EXPECT_EQ(localization().GetCurrentAudioLanguageSupport()->GetLanguageCode(), "en");

    settings().TrySetBool(SettingType::User, "show_subtitles", false);
    EXPECT_FALSE(dialogue().subtitlesEnabled());
}

// Arabic brings replacement fonts that must load first, so nothing is announced straight after the
// change. The game ends while they load, and the announcement still has to come. It repeats the
// code that was asked for, hence "ar" and then "ara" for the same language.
TEST_F(LocalizationTest, AnnouncesALanguageOnceItsFontsAreInEvenIfTheGameEndsMeanwhile) {
    Play();
    const auto& arabic = *Assets::Load<LanguageSupportInfo>("test/Arabic");
    Texts changes;
    localization().onTextLanguageChanged.Add(AppendTo(changes));

    localization().SetTextLanguage("ar");
    EXPECT_TRUE(changes.empty());
    EndGame();
    Step(6);
    localization().SetTextLanguage("ara");
    Step(6);

    EXPECT_EQ(changes, (Texts{"ar", "ara"}));
    EXPECT_EQ(arabic.GetReplacementFontForLanguage(Font::Default()), Assets::Load<Font>("fonts/Mono.font"));
    // The pair for Console names a font that StoryTest does not add, so there is no replacement to
    // give.
    EXPECT_EQ(arabic.GetReplacementFontForLanguage(*Assets::Load<Font>("fonts/Console.font")), nullptr);
    EXPECT_NE(arabic.GetAlternateFontAssetForLanguage(), nullptr);

    // Leaving Arabic lets go of its fonts, the alternate one included.
    localization().SetTextLanguage("en");
    EXPECT_EQ(arabic.GetReplacementFontForLanguage(Font::Default()), nullptr);
    EXPECT_EQ(arabic.GetAlternateFontAssetForLanguage(), nullptr);
}

TEST_F(LocalizationTest, EachLinkCostsADeliveryAndMovesWithItsReference) {
    Play();
    Texts first, second;
    // Kept in a variable because Unlink needs the same action again.
    const auto toFirst = AppendTo(first);
    std::vector<TextLocalizationReference> references = {{"TEST.MENU", "play"}};
    references[0].Link(toFirst);
    references[0].Link(toFirst);
    references[0].Link(AppendTo(second));
    // Growing from 1 to 20 elements moves the linked reference to new memory and adds 19 copies.
    // The links must move along, and the copies must not take them over, or the lists would grow
    // far longer.
    references.resize(20, references[0]);

    localization().SetTextLanguage("fr");
    Step(3);
    // The deliveries follow the two different actions, not the three calls of Link: each action
    // hears "Jouer" twice. With toFirst unlinked one action is left, and "Play" arrives once.
    EXPECT_EQ(first, (Texts{"Jouer", "Jouer"}));

    references[0].Unlink(toFirst);
    localization().SetTextLanguage("en");
    Step(3);
    EXPECT_EQ(first.size(), 2);
    EXPECT_EQ(second, (Texts{"Jouer", "Jouer", "Play"}));

    localization().SetTextLanguage("fr");
    // The reference goes away after the change but before the steps that would deliver it, so the
    // third text is the last.
    references.clear();
    Step(3);
    EXPECT_EQ(second.size(), 3);
}

TEST_F(LocalizationTest, AReferenceThatLeadsNowhereAnswersOnceWithNothing) {
    TextLocalizationReference("TEST.MENU", "play").Link([](const std::string&) {});
    ExpectError("The LocalizationService is not yet set up!");
    Play();

    // Not set, a blank id, an unknown package and an id in the wrong case. Of these, the last
    // finds its package and so logs that the entry is missing, once for each way of asking.
    const TextLocalizationReference references[] = {{}, {"TEST.MENU", "  "}, {"LOST", "play"}, {"TEST.MENU", "Play"}};
    for (const TextLocalizationReference& reference : references) {
        Texts answers;
        // The copy that asks is gone at the end of this statement, yet exactly one answer must
        // have come after the steps.
        TextLocalizationReference(reference).GetValue(AppendTo(answers));
        Step(3);
        EXPECT_EQ(answers, Texts{""});
        EXPECT_EQ(reference.GetValue(), "");
    }
    ExpectError("TextLocalizationPackage.GetLocalizationAsset(localization Id = Play): No LocalizationEntry found");
    ExpectError("TextLocalizationPackage.GetLocalizationAssetAsync(localization Id = Play): No LocalizationEntry");
    EXPECT_THROW(Read<TextLocalizationReference>(R"("TEST.MENU#paly")"), ContentError);
    EXPECT_THROW(Read<TextLocalizationReference>(R"("LOST#play")"), ContentError);
}

// The table holds a text for "a", but an entry without the status Localized gives its draft. Of
// two entries with one id the first counts, while both keep their place, so "b" has index 2. An id
// that is not held answers 0, and an index past the end answers null.
TEST_F(LocalizationTest, ADraftIsNeverTranslated) {
    AddContent({{"test/Old",
                 R"({ "type": "BrindleTools.TextLocalizationPackage", "$address": "OLD_Text", "_packageCode": "OLD",
                    "_localizationEntries": [ { "_localizationId": "a", "_draftLocalization": "first" },
                                              { "_localizationId": "a", "_draftLocalization": "second" },
                                              { "_localizationId": "b", "_status": "Localized" } ] })"},
                {"localization/en/OLD_StringTable.table", R"({ "a": "table a", "b": "table b" })"}});
    Play();

    EXPECT_EQ(TextLocalizationReference("OLD", "a").GetValue(), "first");
    EXPECT_EQ(TextLocalizationReference("OLD", "b").GetValue(), "table b");
    const auto& package = *localization().LoadLocalizationPackageNow<TextLocalizationPackage>("OLD");
    EXPECT_EQ(package.GetLocalizationEntryIndex("b"), 2);
    EXPECT_EQ(package.GetLocalizationEntryIndex("lost"), 0);
    EXPECT_EQ(package.GetLocalizationEntryAtIndex(3), nullptr);
}

// Tables of assets are named by the package code alone, without the _StringTable ending that texts
// use.
TEST_F(LocalizationTest, AssetsComeFromTheTableWithTheBareCodeAndAreLoadedByTheStrategy) {
    AddContent({{"test/TEST.CALLS.clips", R"({ "hi": "bath_1.ogg" })"},
                {"localization/fr/TEST.CALLS.table", R"({ "hi": "bath_2.ogg" })"}});
    Play();
    auto hi = Read<AudioLocalizationReference>(R"("TEST.CALLS#hi")");
    EXPECT_EQ(hi.GetValue()->name(), "bath_1");
    localization().SetTextLanguage("fr");
    hi.Cache();
    Step(3);
    EXPECT_EQ(hi.cachedValue()->name(), "bath_2");

    auto& package = *localization().LoadLocalizationPackageNow<AudioLocalizationPackage>("TEST.CALLS");
    const Pending<bool> loaded;
    // Having the clip does not load its sound; LoadPackageAssets does that through the package's
    // strategy.
    EXPECT_EQ(hi.GetValue()->loadState(), AudioLoadState::Unloaded);
    package.LoadPackageAssets(loaded.Callback());
    EXPECT_TRUE(*loaded);
    EXPECT_NE(hi.GetValue()->loadState(), AudioLoadState::Unloaded);
}

// The pictures are told apart by file and the icons by their name in a shared sheet. With one link
// each, a change is delivered once, and asking with an action adds one more answer.
TEST_F(LocalizationTest, PicturesAndIconsComeFromTheTableOfTheTextLanguageAndFollowItsChanges) {
    AddContent({{"en.png", Image({2, 2}, Color::red).EncodePng()},
                {"fr.png", Image({2, 2}, Color::blue).EncodePng()},
                {"flags.sheet", R"({ "texture": "en.png", "sprites": { "en": { "rect": [0, 0, 1, 1] },
                    "fr": { "rect": [1, 1, 1, 1] } } })"},
                {"test/TEST.PICS.images", R"({ "flag": "en.png" })"},
                {"localization/fr/TEST.PICS.table", R"({ "flag": "fr.png" })"},
                {"test/TEST.ICONS.icons", R"({ "flag": "flags.sheet#en" })"},
                {"localization/fr/TEST.ICONS.table", R"({ "flag": "flags.sheet#fr" })"}});
    Play();
    auto picture = Read<ImageLocalizationReference>(R"("TEST.PICS#flag")");
    auto icon = Read<SpriteLocalizationReference>(R"("TEST.ICONS#flag")");
    EXPECT_EQ(picture.GetValue()->key(), "en.png");
    EXPECT_EQ(icon.GetValue()->name(), "en");

    std::vector<std::string> pictures;
    std::vector<std::string> icons;
    picture.Link([&](const Ref<Texture>& texture) { pictures.push_back(texture ? texture->key() : ""); });
    icon.Link([&](const Ref<Sprite>& sprite) { icons.push_back(sprite ? sprite->name() : ""); });
    localization().SetTextLanguage("fr");
    Step(3);
    EXPECT_EQ(pictures, Texts{"fr.png"});
    EXPECT_EQ(icons, Texts{"fr"});
    icon.GetValue([&](const Ref<Sprite>& sprite) { icons.push_back(sprite->name()); });
    Step(3);
    EXPECT_EQ(icons, (Texts{"fr", "fr"}));

    const auto& package = *localization().LoadLocalizationPackageNow<ImageLocalizationPackage>("TEST.PICS");
    EXPECT_NE(package.GetLocalizationEntryAtIndex(0), nullptr);
    EXPECT_EQ(package.GetLocalizationEntryAtIndex(1), nullptr);
    EXPECT_FALSE(Read<ImageLocalizationReference>(R"({ })").GetValue()) << "one that is not set gives nothing";
}

// No name, a name of no type, and the name of a real type that is no strategy. In each case the
// callback must still answer, with false, so that a caller waiting for the package can go on.
TEST_F(LocalizationTest, AnAudioPackageWithoutAStrategyFailsToLoad) {
    const std::pair<const char*, const char*> cases[] = {{"", "with a null or empty type string"},
                                                         {"Nothing", "Could not convert string Nothing"},
                                                         {"Speaker", "Could not convert string Speaker"}};
    for (const auto& [name, error] : cases) {
        auto& package = Assets::Create<AudioLocalizationPackage>();
        Serialization::FromJson(Json::Object({{"_loadStrategyTypeString", name}}),
                                Instance::Of(package.audioDataLoadStrategyReference()));
        const Pending<bool> loaded;
        package.LoadPackageAssets(loaded.Callback());
        EXPECT_FALSE(*loaded);
        ExpectError(error);
        ExpectError("No audio data was loaded from package");
    }
}

// A blank region is left out of the tag, and a well-formed code such as qq-QQ is valid only if the
// platform knows the culture.
TEST(LanguageHelperTest, KnowsThePlatformsCultures) {
    EXPECT_EQ((IsoCode{"en", "US"}).ToString(), "en-US");
    EXPECT_EQ((IsoCode{"en", " "}).ToString(), "en");
    EXPECT_TRUE((IsoCode{"pt", "BR"}).IsValid());
    EXPECT_FALSE((IsoCode{"qq", "QQ"}).IsValid());
    EXPECT_EQ(LanguageHelper::SystemLanguageToCultureInfo("French")->tag, "fr");
    EXPECT_EQ(LanguageHelper::SystemLanguageToCultureInfo("Unknown"), nullptr);
    EXPECT_EQ(LanguageHelper::GetNativeDisplayName("de"), "Deutsch");
}

} // namespace
} // namespace BrindleTools
