/*
 * Checks looking up texts and assets by table and key in the selected locale, along with the names
 * of cultures. The fixture writes small tables for several languages, with gaps chosen so that a
 * lookup has to move on from one to the next. Select() changes the locale, which is shared state:
 * synchronous calls read it at once, asynchronous ones keep the locale they were called in, and a
 * LocalizedString announces the change.
 */
#include "engine/localization/Culture.h"
#include "engine/localization/Localization.h"
#include "support/TestEngine.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class LocalizationTest : public Testing::EngineTest {
protected:
    // The two locales name each other as fallback, so a search has to end although the chain is a
    // circle. Portuguese has a table but no locale file, and its empty "c" is there to be passed
    // over.
    LocalizationTest() {
        Testing::AddContent({
            {"localization/es.locale", R"({"code": "es", "fallback": "localization/pt-BR.locale"})"},
            {"localization/pt-BR.locale", R"({"code": "pt-BR", "fallback": "localization/es.locale"})"},
            {"localization/en/SYS.MENU.table", R"({"a": "en", "b": "en", "c": "en", "d": "en"})"},
            {"localization/es/SYS.MENU.table", R"({"a": "es", "b": "es", "c": "es"})"},
            {"localization/pt/SYS.MENU.table", R"({"a": "pt", "b": "pt", "c": ""})"},
            {"localization/pt-BR/SYS.MENU.table", R"({"a": "pt-BR"})"},
            {"localization/es/Signs.table", R"({"stop": "alto.txt"})"},
            {"alto.txt", "Alto"},
        });
    }

    // Finds the locale by its code, so a code used here needs a locale that can be found.
    static void Select(std::string_view code) { Localization::setSelectedLocale(Localization::FindLocale(code)); }
};

TEST_F(LocalizationTest, AValueFallsBackThroughLanguageAndFallbacksToTheDefault) {
    EXPECT_EQ(Localization::GetString("SYS.MENU", "a"), "en");
    Select("pt-BR");
    std::vector<std::string> values;
    for (const char* key : {"a", "b", "c", "d", "e"})
        values.push_back(Localization::GetString("SYS.MENU", key));
    // From pt-BR the search goes to pt, then to the fallback es, then to the default en. "c" skips
    // the empty text in pt, "d" exists only in en, and "e" exists nowhere, which gives the
    // bracketed name and a warning.
    EXPECT_THAT(values, ElementsAre("pt-BR", "pt", "es", "en", "[SYS.MENU/e]"));
    Testing::ExpectWarning("has no text for \"e\"");
}

TEST_F(LocalizationTest, AssetsComeByKeyAndType) {
    EXPECT_EQ(Localization::GetAsset<TextAsset>("Signs", "stop"), nullptr);
    Select("es");
    EXPECT_EQ(Ref<TextAsset>(Localization::GetAsset<TextAsset>("Signs", "stop"))->text(), "Alto");
    // The entry exists but leads to a text, so asking for another type gives null.
    EXPECT_EQ(Localization::GetAsset<Locale>("Signs", "stop"), nullptr);
}

TEST_F(LocalizationTest, AsynchronousAnswersComeLaterInTheLocaleOfTheCall) {
    std::vector<std::string> answers;
    Select("es");
    Localization::GetStringAsync("SYS.MENU", "a", [&](std::string text) { answers.push_back(std::move(text)); });
    // ToString() gives the asset's name, "alto", and not its contents, "Alto".
    Localization::GetAssetAsync("Signs", "stop", TypeOf<TextAsset>(),
                                [&](Object* asset) { answers.push_back(asset->ToString()); });
    Select("pt-BR");
    // Not even a text that is already available is delivered inside the call; the answers wait for
    // the next frame.
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_THAT(answers, ElementsAre("es", "alto"));
}

TEST_F(LocalizationTest, ALocalizedStringFollowsChangesWhileItLives) {
    std::vector<std::string> heard;
    Own<LocalizedString> text = Make<LocalizedString>("SYS.MENU", "a");
    text->onChanged.Add([&heard](const std::string& value) { heard.push_back(value); });
    text->Refresh();
    Select("es");
    // Selecting the current locale again announces nothing.
    Select("es");
    // Destroying the string ends its interest in the locale, so the last change is not heard.
    text = nullptr;
    Select("pt-BR");
    EXPECT_THAT(heard, ElementsAre("en", "es"));
}

TEST(Culture, NamesComeFromTags) {
    // The tag is matched without regard to case and comes back in its usual spelling.
    const Culture brazil = Culture::Find("PT-br").value();
    EXPECT_EQ(brazil.tag, "pt-BR");
    EXPECT_EQ(brazil.englishName, "Portuguese (Brazil)");
    EXPECT_EQ(brazil.nativeName, "português (Brasil)");
    EXPECT_TRUE(Culture::Find("zh-TW"));
    // A known language does not excuse an unknown region, so "en-QQ" is refused too.
    for (const char* unknown : {"", "qq", "en-QQ", "not a tag"})
        EXPECT_FALSE(Culture::Find(unknown)) << unknown;
    EXPECT_THAT(Culture::All(), testing::Contains(testing::Field(&Culture::englishName, "French")));
}

} // namespace
} // namespace Engine
