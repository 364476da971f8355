/*
 * Checks on a running game that the story's content fits together. The first test reads the titles
 * of the chapters from the checkpoints, in both languages, and looks for them in the names of the
 * loaded songs. The second sets the shared flags that a certain way of playing would earn and asks
 * the choice manager which personality comes of them. The flags are shared state, so they are
 * reset before each way.
 */
#include "audio/content/AudioAsset.h"
#include "audio/mix/MusicManager.h"
#include "engine/assets/Assets.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/state/Checkpoint.h"
#include "game/flow/TarnConfiguration.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PersonalityData.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "support/game/TestTarn.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace Tarn;
using Murmel::MusicManager;

// A chapter's title starts the first loaded song whose name holds it, exactly as it is shown, in every language.
TEST_F(TarnTest, EveryTitledChapterHasASongThatItsTitleNames) {
    Boot();
    ASSERT_TRUE(MusicManager::instance());
    const auto& songs = MusicManager::instance()->songs();
    int titled = 0;
    for (const std::string& key : Assets::keys()) {
        // Three kinds of key drop out here: those that are no checkpoint, checkpoints without
        // chapter data, and chapters that show no title.
        const auto* checkpoint = key.ends_with(".checkpoint") ? Assets::Load<Checkpoint>(key) : nullptr;
        const auto* chapter = checkpoint ? checkpoint->GetData<TarnChapterTransitionData>() : nullptr;
        if (!chapter || !chapter->showChapterTitle())
            continue;
        ++titled;
        for (const int language : {0, 1}) {
            ASSERT_TRUE(controller().settings()->TrySetInt(SettingType::User, "language_text", language));
            // The title is read through a text reference, so the game runs on for a moment after
            // the language is set and before the value is asked for.
            StepSeconds(0.1);
            const std::string title = chapter->chapterTitleReference().GetValue();
            SCOPED_TRACE(key + " in language " + std::to_string(language) + ": \"" + title + "\"");
            // An empty title has to fail here, because find reports an empty string at position 0
            // of any name and the search below would accept the first song.
            ASSERT_FALSE(title.empty());
            EXPECT_TRUE(std::ranges::any_of(songs, [&](const Ref<Murmel::AudioAsset>& song) {
                return song && song->name().find(title) != std::string::npos;
            }));
        }
    }
    // The exact count guards against a loop that finds no titled chapter and so checks nothing. A
    // new titled chapter has to raise it.
    EXPECT_EQ(titled, 2) << "The works island and the wasted island.";
}

/// The flags that a keeper earns on the way through the three islands.
struct Keeper {
    std::string way;
    // Paths below story/flags, without the .emaug ending that the test adds. The way only labels a
    // failure, and the personality is the name of the expected profile.
    std::vector<std::string> flags;
    std::string personality;
};

// Each quality's score is weighed against what a keeper who seeks it can earn, so that the story's two ways end
// as their writers meant, and a quality that neither seeks still wins for the keeper who does.
TEST_F(TarnTest, TheWaysThroughTheStoryEndInTheirOwnPersonalities) {
    const Keeper keepers[] = {
        {"kind",
         {"one/one_logged_hunger", "one/one_bridge_trees", "one/one_sang", "one/one_fed_weak", "one/one_took_all",
          "two/two_blasted_clean", "two/two_let_sleep", "two/two_cleaned", "two/two_theatre", "three/three_fought_maw",
          "three/three_ineffable", "three/three_stayed"},
         "CaringProfile"},
        {"cruel",
         {"one/one_logged_curious", "one/one_bridge_bones", "one/one_bugged", "one/one_bugged_clean", "one/one_hushed",
          "one/one_let_die", "one/one_took_strong", "two/two_captcha_contrary", "two/two_blasted_near",
          "two/two_every_night", "two/two_refinery", "two/two_statue", "two/two_juiced", "two/two_kept_working",
          "three/three_fed_maw", "three/three_cut_down", "three/three_nuked", "three/three_switched_off"},
         "VolatileProfile"},
        {"curious",
         {"one/one_logged_curious", "one/one_bridge_bones", "one/one_recorded_song", "one/one_let_die",
          "one/one_took_strong", "two/two_captcha_contrary", "two/two_blasted_clean", "two/two_night_shift",
          "two/two_refinery", "two/two_statue", "three/three_ineffable", "three/three_let_go"},
         "InquiringProfile"},
    };
    BeginGameIn({"scenes/TestIsland.scene"});
    auto& choices = manager<PlayerChoiceManager>();
    for (const Keeper& keeper : keepers) {
        SCOPED_TRACE(keeper.way);
        // Clears the flags of all three keepers, not just the last one's, before any is set. The
        // lists overlap: "two/two_refinery" belongs to both the cruel and the curious keeper, so
        // clearing after setting would take away flags that the current one needs.
        for (const Keeper& other : keepers) {
            for (const std::string& flag : other.flags)
                Assets::Load<LocalizedEmaugBoolConfig>("story/flags/" + flag + ".emaug")->SetSharedBoolReference(false);
        }
        for (const std::string& flag : keeper.flags)
            Assets::Load<LocalizedEmaugBoolConfig>("story/flags/" + flag + ".emaug")->SetSharedBoolReference(true);
        const Ref<PersonalityProfileData> personality = choices.CalculatePersonalityProfile();
        ASSERT_TRUE(personality);
        EXPECT_EQ(personality->name(), keeper.personality);
    }
}

} // namespace
} // namespace Testing
