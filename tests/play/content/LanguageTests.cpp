/*
 * Checks the shipped content for language: which languages are offered, whether French covers the
 * menu texts, whether the fonts can draw it, and whether menus take their words from tables. The
 * content is mounted once for the suite, and each test then walks the asset keys with an engine of
 * its own, choosing assets by prefix or suffix. New tables, fonts and menus that follow these
 * naming patterns are therefore checked without a change here.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/instancing/ProjectPreferences.h"
#include "support/TestEngine.h"
#include "uitools/elements/LocalizedUIElement.h"

#include <algorithm>
#include <map>
#include <regex>

namespace Testing {
namespace {

using namespace Engine;
using namespace BrindleTools;

/// The packages that menus and system messages show, which every language has in full.
const std::vector<std::string> kMenuPackages = {"SYS.MENU",  "SYS.SYSTEM",  "SYS.PANELS",   "SYS.CREDITS", "HUD",
                                                "SYS.ITEMS", "SYS.QUIMBLE", "SYS.EPILOGUE", "SYS.INTRO"};

/// What a translation has to keep as it stands: placeholders, tags and line breaks, in any order.
std::vector<std::string> Markup(const std::string& text) {
    // Being a raw string, `\\n` matches a backslash followed by the letter n, as a table may spell
    // a line break, while `\n` matches a real one.
    static const std::regex kMarkup(R"(\{\d+\}|<[^>]*>|\\n|\n)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kMarkup); match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    // Sorting lets a translation reorder its markup, yet repeats still count. "<b>{0}</b>" gives
    // "</b>", "<b>", "{0}", and a text with {0} twice does not equal one that has it once.
    std::ranges::sort(found);
    return found;
}

// The text packages by their code. If two share a code, emplace keeps the one met first.
std::map<std::string, const TextLocalizationPackage*> TextPackages() {
    std::map<std::string, const TextLocalizationPackage*> packages;
    for (const std::string& key : Assets::keys()) {
        if (key.ends_with(".texts")) {
            const auto* package = Assets::Load<TextLocalizationPackage>(key);
            packages.emplace(package->packageCode(), package);
        }
    }
    return packages;
}

class LanguageContentTest : public testing::Test {
protected:
    // Runs before the first fixture is constructed, so the content is already mounted when
    // `_engine` is built.
    static void SetUpTestSuite() { MountContent("content"); }

    // GoogleTest constructs a new fixture for each test, so no engine is shared between them.
    const TestEngine _engine;
};

TEST_F(LanguageContentTest, TheProjectOffersEnglishFirstAndThenFrench) {
    const Ref<LanguageSupportSettings> languages =
        Assets::Load<ProjectPreferences>("ProjectPreferences")->languageSupport();
    ASSERT_TRUE(languages);
    std::vector<std::string> offered;
    for (const Ref<LanguageSupportInfo>& language : languages->GetSupportedTextLanguages())
        offered.push_back(language->GetLanguageCode() + " " + language->displayName());
    // ElementsAre fixes both order and number: a further language fails here until it is added.
    EXPECT_THAT(offered, testing::ElementsAre("en English", "fr Français"));
    // A code with a region leads to the same entry as the plain language.
    EXPECT_EQ(languages->GetLanguageSupportInfo("fr-CA"), languages->GetLanguageSupportInfo("fr"));
}

// A French table that lacks a key shows the English text in a French menu; one with a key that English lacks, or
// with a placeholder or tag lost on the way, shows what nobody wrote.
TEST_F(LanguageContentTest, FrenchHasEveryMenuTextAndKeepsItsMarkup) {
    const auto packages = TextPackages();
    // Starting from the menu packages makes a missing French table fail; the loop below adds the
    // other packages that French has begun to translate.
    std::vector<std::string> codes = kMenuPackages;
    for (const std::string& key : Assets::keys()) {
        const std::string_view prefix = "localization/fr/";
        const std::string_view suffix = "_StringTable.table";
        if (key.starts_with(prefix) && key.ends_with(suffix)) {
            // "localization/fr/HUD_StringTable.table" has 37 characters; less 16 for the prefix
            // and 18 for the suffix, 3 remain: "HUD".
            std::string code = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
            if (std::ranges::find(codes, code) == codes.end())
                codes.push_back(std::move(code));
        }
    }

    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const auto package = packages.find(code);
        // Has to end the test, since the iterator is dereferenced below.
        ASSERT_NE(package, packages.end()) << "French translates a package that does not exist";
        const auto* french = Assets::Load<LocalizationTable>(Format("localization/fr/{0}_StringTable.table", code));
        ASSERT_TRUE(french);
        for (const auto& entry : package->second->localizationEntries()) {
            const std::string* translated = french->entries.TryGet(entry.localizationId());
            // An empty translation counts as missing. Skipping on also keeps a null pointer from
            // being dereferenced by the comparison below.
            if (!translated || translated->empty()) {
                ADD_FAILURE() << entry.localizationId() << " has no French";
                continue;
            }
            // A draft "Buy {0}" against a French "Acheter" compares one placeholder with none, and
            // fails.
            EXPECT_EQ(Markup(*translated), Markup(entry.draftLocalization())) << entry.localizationId();
        }
        // The other direction: the loop above goes through the package's entries and cannot notice
        // an id that only French has.
        for (const auto& [id, text] : french->entries) {
            EXPECT_TRUE(package->second->HasLocalizationEntry(id)) << id << " is French only";
        }
    }
}

// A letter that no font has shows as an empty box; each font finds it in itself or in one of its fallbacks.
TEST_F(LanguageContentTest, EveryFontCanDrawEveryFrenchLetter) {
    std::u32string letters;
    for (const std::string& key : Assets::keys()) {
        if (key.starts_with("localization/fr/")) {
            for (const auto& [id, text] : Assets::Load<LocalizationTable>(key)->entries)
                letters += Strings::Decode(text);
        }
    }
    std::ranges::sort(letters);
    // unique drops only neighbouring repeats, so the letters are sorted first. It returns the
    // leftover tail, which is cut off here, and each letter is then tried once per face.
    letters.erase(std::ranges::unique(letters).begin(), letters.end());
    // These two guard the test itself: with no letters gathered, or with accents decoded wrongly,
    // the loops below could pass without checking anything. U+202F is the narrow space that French
    // sets before some punctuation.
    ASSERT_NE(letters.find(U'é'), std::u32string::npos);
    ASSERT_NE(letters.find(U'\u202F'), std::u32string::npos);

    for (const std::string& key : Assets::keys()) {
        if (!key.starts_with("fonts/"))
            continue;
        auto* font = Assets::Load<Font>(key);
        for (const bool isBold : {false, true}) {
            for (const char32_t letter : letters) {
                // A line break is not drawn, so no font needs a glyph for it.
                if (letter != U'\n')
                    EXPECT_TRUE(font->FaceFor(letter, isBold)->Has(letter))
                        << key << (isBold ? " bold" : "") << " lacks U+" << std::hex << static_cast<int>(letter);
            }
        }
    }
}

// Whatever a menu says in words comes from a table, so that it follows the language.
TEST_F(LanguageContentTest, MenuTextsComeFromTheTables) {
    // Matched as prefixes of the key: a folder takes in all below it, a scene's full name just
    // that scene.
    static const std::vector<std::string_view> kMenus = {"ui/menus/",
                                                         "ui/video/",
                                                         "ui/hud/",
                                                         "ui/toolbar/",
                                                         "ui/readouts/",
                                                         "world/market/",
                                                         "scenes/MainMenu.scene",
                                                         "scenes/Intro.scene",
                                                         "scenes/Credits.scene"};
    // Names are the same in every language.
    static const std::vector<std::string_view> kNames = {"TARN", "Brindle Tools", "Vantle"};
    // Two letters in a row make a word, so "100", "{0}" or "x2" may stand in a menu as they are.
    static const std::regex kWord("[A-Za-z]{2,}");
    for (const std::string& key : Assets::keys()) {
        if (std::ranges::none_of(kMenus, [&](std::string_view menu) { return key.starts_with(menu); }))
            continue;
        // Holds the objects built from a scene for as long as `roots` points at them; a template's
        // object is loaded through Assets and only borrowed. A key that is neither leaves both
        // empty.
        std::vector<Own<SceneObject>> built;
        std::vector<SceneObject*> roots;
        if (SceneObject* object = key.ends_with(".template") ? Assets::Load<SceneObject>(key) : nullptr)
            roots.push_back(object);
        else if (const auto* scene = key.ends_with(".scene") ? Assets::Load<SceneAsset>(key) : nullptr)
            built = scene->BuildRoots().value_or(std::vector<Own<SceneObject>>{});
        for (const Own<SceneObject>& root : built)
            roots.push_back(root.Get());
        for (SceneObject* root : roots) {
            // Inactive objects are included because a panel that starts hidden shows its texts
            // later.
            for (const Ref<Text>& text : root->GetComponentsInChildren<Text>(Inactive::Include)) {
                const std::string& shown = text->text();
                // The whole text must equal a name: "TARN" is let through, "Play TARN" is not.
                if (!std::regex_search(shown, kWord) || std::ranges::find(kNames, shown) != kNames.end())
                    continue;
                EXPECT_TRUE(text->GetComponent<BT::Packages::UITools::LocalizedUIText>())
                    << key << ": \"" << shown << "\" is written into the menu";
            }
        }
    }
}

} // namespace
} // namespace Testing
