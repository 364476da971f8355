/*
 * Checks the older localization databases and the package that picks one by language tag. Most
 * tests ask the package for a tag and wait for its callback, which brings either a database or
 * null; the package remembers the one requested last as current. The others look at the starting
 * values of entries and databases, and at how a database stored with just a language name works
 * out its tag. That last part needs a booted game, since the tag can come from the project's
 * language settings.
 */
#include "engine/assets/Assets.h"
#include "framework/dialogue/LegacyLocalizationKinds.h"
#include "support/TestLog.h"
#include "support/framework/TestFramework.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::Legacy {
namespace {

using namespace Testing;

class LegacyLocalizationTest : public FrameworkTest {
protected:
    // The package has one embedded database with a null beside it, loadable ones that exist and
    // one address that leads nowhere. Its last entry offers the French file under the tag en, so a
    // package that preferred loadable databases would answer "Bonjour" for English.
    LegacyLocalizationTest() {
        CaptureLog();
        AddContent({
            {"loc/Intro.en",
             R"({ "type": "BrindleTools.Legacy.TextLocalizationDatabase", "_code": "INTRO", "_ietfTag": "en",
                "_database": { "_entries": [ { "type": "BrindleTools.Legacy.TextEntry", "_entryName": "hello", "_localization": "Hello" } ] } })"},
            {"loc/Intro.fr",
             R"({ "type": "BrindleTools.Legacy.TextLocalizationDatabase", "_code": "INTRO", "_ietfTag": "fr",
                "_database": { "_entries": [ { "type": "BrindleTools.Legacy.TextEntry", "_entryName": "hello", "_localization": "Bonjour" } ] } })"},
            {"loc/Intro.es",
             R"({ "type": "BrindleTools.Legacy.TextLocalizationDatabase", "_code": "INTRO", "_ietfTag": "es",
                "_database": { "_entries": [ { "type": "BrindleTools.Legacy.TextEntry", "_entryName": "hello", "_localization": "Hola" } ] } })"},
            {"loc/Intro", R"({ "type": "BrindleTools.Legacy.TextLocalizationPackage", "_packageCode": "INTRO",
                "_database": { "_entries": [ { "type": "LocalizationPackageDatabaseEntry", "_entryName": "hello" } ] },
                "_embeddedDatabases": ["loc/Intro.en", null],
                "_loadableDatabases": [ { "asset": "loc/Intro.fr", "_ietfTag": "fr" },
                                        { "asset": "loc/Gone.de", "_ietfTag": "de" },
                                        { "asset": "loc/Intro.es", "_ietfTag": "es" },
                                        { "asset": "loc/Intro.fr", "_ietfTag": "en" } ] })"},
        });
    }

    /// The database that the package hands over, after a few frames at most.
    TextLocalizationDatabase* Load(const std::string& tag, bool allowAsync = true) {
        // The optional keeps apart two outcomes that would both look like null: a callback that
        // brought no database, and a callback that has not come. The second fails the expectation
        // below.
        std::optional<TextLocalizationDatabase*> answer;
        package().LoadLocalizationDatabase(
            tag, [&answer](TextLocalizationDatabase* found) { answer = found; }, allowAsync);
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 2)) << tag;
        return answer.value_or(nullptr);
    }

    // Loading the address again gives the same package object, so its current database carries
    // over from one call to the next.
    static TextLocalizationPackage& package() { return *Assets::Load<TextLocalizationPackage>("loc/Intro"); }
};

TEST_F(LegacyLocalizationTest, SwitchesBetweenEmbeddedAndLoadedLanguages) {
    EXPECT_TRUE(package().HasLocalization("hello"));
    // Embedded tags come first, then the loadable ones in stored order. The null is skipped, and
    // en is listed once although two entries offer it.
    EXPECT_EQ(package().GetSupportedLanguages(), (std::vector<std::string>{"en", "fr", "de", "es"}));
    EXPECT_TRUE(package().SupportsLanguage("fr"));
    EXPECT_FALSE(package().SupportsLanguage("FR")) << "tags are compared exactly";

    TextLocalizationDatabase* french = Load("fr");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->GetLocalization("hello"), "Bonjour");
    // An unknown entry gives an empty string instead of an error.
    EXPECT_EQ(french->GetLocalization("bye"), "");
    EXPECT_FALSE(french->HasLocalization(""));
    EXPECT_EQ(Load("fr"), french) << "the same database, loaded once";

    TextLocalizationDatabase* english = Load("en");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->GetLocalization("hello"), "Hello") << "the embedded database comes before a loadable one";
    EXPECT_EQ(package().currentDatabase(), english);

    // This switches back from English with async loading turned off, and has to give the same text
    // as the first request.
    EXPECT_EQ(Load("fr", false)->GetLocalization("hello"), "Bonjour");
}

TEST_F(LegacyLocalizationTest, TakesADatabaseThatIsLoadedAlready) {
    auto* french = Assets::Load<TextLocalizationDatabase>("loc/Intro.fr");
    // No frame is stepped between the request and the check, so the callback has to run inside the
    // call even though async loading is allowed.
    TextLocalizationDatabase* answer = nullptr;
    package().LoadLocalizationDatabase("fr", [&answer](TextLocalizationDatabase* found) { answer = found; }, true);
    EXPECT_EQ(answer, french) << "at once";
}

TEST_F(LegacyLocalizationTest, EveryCallerHearsBackWhenLoadsOverlap) {
    // Both requests go out before a frame runs, so the one for es comes while fr is still pending.
    // Neither callback may be dropped, and es ends up current because it was asked for last.
    std::optional<TextLocalizationDatabase*> french;
    std::optional<TextLocalizationDatabase*> spanish;
    package().LoadLocalizationDatabase("fr", [&french](TextLocalizationDatabase* found) { french = found; }, true);
    package().LoadLocalizationDatabase("es", [&spanish](TextLocalizationDatabase* found) { spanish = found; }, true);
    ASSERT_TRUE(StepUntil([&] { return french.has_value() && spanish.has_value(); }, 2));
    EXPECT_EQ((*french)->GetLocalization("hello"), "Bonjour");
    EXPECT_EQ((*spanish)->GetLocalization("hello"), "Hola");
    EXPECT_EQ(package().currentDatabase(), *spanish) << "the latest request is current";
}

TEST_F(LegacyLocalizationTest, AnswersWithNoneForWhatItCannotLoad) {
    // FR matches no tag of the package, while de is a listed tag with a bad address. Both answer
    // null, and the error expected below belongs to de.
    EXPECT_EQ(Load("FR"), nullptr) << "its warning goes to the package's logger, which passes only errors";
    EXPECT_EQ(Load("de"), nullptr) << "an address that leads nowhere still answers";
    ExpectError("Localization Package attempted to load package INTRO with language de but the localization address "
                "is invalid.");
}

TEST_F(LegacyLocalizationTest, EntriesAndDatabasesStartUnassigned) {
    TextLocalizationDatabase& fresh = Assets::Create<TextLocalizationDatabase>();
    EXPECT_EQ(fresh.code(), "[CHANGE ME]");
    // The order of these checks matters, because reading ietfTag has a side effect: it turns the
    // name English into the tag en and resets the name to Unknown.
    EXPECT_EQ(fresh.language(), "English");
    EXPECT_EQ(fresh.ietfTag(), "en") << "a database stored with only its language gets its tag";
    EXPECT_EQ(fresh.language(), "Unknown");

    // Approving needs a text, so the empty entry stays Unassigned. Unapproving a filled entry
    // leads to Unapproved, not back to Unassigned.
    TextEntry empty("greeting", "");
    empty.Approve();
    EXPECT_EQ(empty.status(), LocalizationStatus::Unassigned);
    TextEntry full("greeting", "Hi");
    full.Approve();
    EXPECT_EQ(full.status(), LocalizationStatus::Approved);
    full.Unapprove();
    EXPECT_EQ(full.status(), LocalizationStatus::Unapproved);

    AudioLocalizationDatabase& audio = Assets::Create<AudioLocalizationDatabase>();
    EXPECT_EQ(audio.GetClipLength("missing"), 0);
    EXPECT_EQ(audio.audioDataLoadStrategyReference().GetAudioDataLoadStrategy(), &TypeOf<AudioClipDataLoadStrategy>());
    // The length of the data decides here: an entry without data counts as default, with length 2
    // it does not, and with length 0 it does again, although data was passed in.
    EXPECT_TRUE(LipSyncEntry("line").IsDefaultValue());
    LipSyncData spoken;
    spoken.setLength(2);
    EXPECT_FALSE(LipSyncEntry("line", spoken).IsDefaultValue());
    spoken.setLength(0);
    EXPECT_TRUE(LipSyncEntry("line", spoken).IsDefaultValue());
}

// Runs on GameTest instead of the fixture above, because the language settings reach the game
// through the preferences given to Boot.
TEST_F(GameTest, ADatabaseStoredWithOnlyItsLanguageTakesTheProjectsCodeForIt) {
    CaptureLog();
    AddContent({
        {"localization/en.locale", R"({ "code": "en" })"},
        {"localization/fr-FR.locale", R"({ "code": "fr-FR" })"},
        {"test/English", R"({ "type": "LanguageSupportInfo", "_locale": "localization/en.locale" })"},
        {"test/French", R"({ "type": "LanguageSupportInfo", "_locale": "localization/fr-FR.locale",
                             "_aliasLanguageCodes": ["fr"] })"},
        {"test/Languages", R"({ "type": "LanguageSupportSettings", "_languages": ["test/English", "test/French"] })"},
    });
    // These databases carry a language name and no tag. The doubled braces in the format string
    // stand for literal ones, and {0} takes the name.
    for (const char* language : {"English", "French", "German"}) {
        AddContent({{Format("loc/Old.{0}", language),
                     Format(R"({{ "type": "BrindleTools.Legacy.TextLocalizationDatabase", "_language": "{0}" }})",
                            language)}});
    }
    Boot({.preferences = R"({ "_languageSupport": "test/Languages" })"});

    // English and French are among the project's languages, and French gets the full code fr-FR,
    // whose entry lists fr as an alias. German is not among them and ends up as plain de.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "en"}, {"French", "fr-FR"}, {"German", "de"}, // the project lacks it: its culture's tag
    };
    for (const auto& [language, tag] : cases) {
        TextLocalizationDatabase& database = *Assets::Load<TextLocalizationDatabase>(Format("loc/Old.{0}", language));
        // The tag has to be read before the language, since that read is what resets the name to
        // Unknown.
        EXPECT_EQ(database.ietfTag(), tag) << language;
        EXPECT_EQ(database.language(), "Unknown");
    }
}

} // namespace
} // namespace BrindleTools::Legacy
