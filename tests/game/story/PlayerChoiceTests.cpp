/*
 * Tests how the player's deeds turn into personality scores, talking points for the epilogue,
 * comparisons with other players and notices. Each flag is a small asset tied to a shared bool,
 * and achieving it means setting that bool. The manager gathers points from the flags that are
 * set, ranks the qualities and picks a profile. The setup supplies its own flags and qualities,
 * and the expected numbers in the tests come from those.
 */
#include "engine/ui/Text.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;
using enum PersonalityQuality;
using testing::ElementsAre;

// The name is used three times, for the file, the variable under "Deeds" and the text key, so all
// three have to match. The members are pasted in as they are, as the last part of the object, and
// must not end with a comma.
ContentFile Flag(const std::string& name, const std::string& members) {
    return {"test/" + name + ".emaug",
            R"({ "_showEmaugNotificationOnAchieved": true, "_sharedBoolReference": "Deeds.)" + name +
                R"(", "_onAchieveText": "TEST.DEEDS#)" + name + "\", " + members + "}"};
}

class PlayerChoiceTest : public StageTest {
protected:
    // Zapped is in both groups, and empty entries stand among the flags and the critical flags.
    // The tests rely on this: points count once per group, while distinct lists and database
    // updates must hold Zapped only once.
    void SetUp() override {
        BeginStage({{"test/Deeds.variables",
                     R"({ "variables": { "fed": false, "built": false, "Zapped": false, "sang": false } })"},
                    {"test/TEST.DEEDS.texts",
                     R"({ "fed": "You fed them.", "built": "You built.", "Zapped": "Zap.", "sang": "La.",
                                           "share": "{PercentagePlayer}% did so." })"},
                    Flag("fed", R"("pointsEarned": { "Caring": 30 }, "epilogueReflectionGroup": "Core",
                            "_epilogueReflectionText": "TEST.DEEDS#share")"),
                    Flag("built", R"("pointsEarned": { "Efficient": 10, "Creative": 1, "Caring": 0 },
                              "epilogueReflectionGroup": "Core", "epilogueReflectionDisplayOrder": "Late")"),
                    Flag("Zapped", R"("pointsEarned": { "Volatile": 15 }, "epilogueReflectionGroup": "Amusing")"),
                    Flag("sang", R"("pointsEarned": { "Inquiring": 30 }, "epilogueReflectionGroup": "Normal",
                             "epilogueReflectionRandomizerWeight": 0, "_stealthNotificationCondition": "Deeds.fed")"),
                    {"test/Efficient",
                     R"({ "type": "PersonalityQualityData", "quality": "Efficient", "averageMaximum": 20 })"},
                    {"test/Inquiring", R"({ "type": "PersonalityQualityData", "quality": "Inquiring",
                                     "criticalEmaugs": ["test/sang.emaug", null] })"},
                    // Weighed alike, whatever the game's own qualities say.
                    {"test/Volatile", R"({ "type": "PersonalityQualityData", "quality": "Volatile" })"},
                    {"test/Caring", R"({ "type": "PersonalityQualityData", "quality": "Caring" })"},
                    {"test/Protective", R"({ "type": "PersonalityQualityData", "quality": "Protective" })"},
                    {"test/Creative", R"({ "type": "PersonalityQualityData", "quality": "Creative" })"},
                    {"test/Choices", R"({ "type": "PlayerChoicesManagerConfig",
                "emaugGroups": [ { "_emaugs": ["test/Zapped.emaug", "test/built.emaug", "test/fed.emaug", null] },
                                 { "_emaugs": ["test/sang.emaug", "test/Zapped.emaug"] } ],
                "qualities": ["test/Efficient", "test/Inquiring", "test/Volatile", "test/Caring", "test/Protective",
                              "test/Creative"],
                "personalities": ["story/personality/VolatileProfile", "story/personality/EfficientProfile"],
                "defaultFallbackPersonality": "story/personality/BalancedProfile" })"}},
                   "test/Choices");
    }

    static PlayerChoiceManager& choices() { return manager<PlayerChoiceManager>(); }
    // Loading gives the same shared asset each time, so a flag set here is also set for the
    // manager, and its address can be compared with the manager's lists.
    static LocalizedEmaugBoolConfig& flag(const std::string& name) {
        return *Assets::Load<LocalizedEmaugBoolConfig>("test/" + name + ".emaug");
    }
    static void AchieveAll() {
        for (const Ref<LocalizedEmaugBoolConfig>& emaug : choices().GetDistinctEmaugs())
            emaug->SetSharedBoolReference(true);
    }
    static QualityRanking Rank() { return choices().CalculateTopQualities(choices().GatherPersonalityQualityScores()); }
};

TEST_F(PlayerChoiceTest, RanksByShareThenByCriticalFlagsThenInOrder) {
    // Without any achieved flag the scores do not differ, so the order of the list of qualities
    // decides.
    EXPECT_THAT(Rank(), testing::ElementsAreArray(kPersonalityQualities));
    EXPECT_EQ(choices().CalculatePersonalityProfile()->name(), "BalancedProfile")
        << "the first fits but for its points";

    AchieveAll();
    EXPECT_EQ(choices().GatherPersonalityQualityScores().at(Volatile), 30) << "its flag is in two groups";
    // Efficient leads with only 10 points because its average maximum is 20, which makes its share
    // larger. Inquiring, Volatile and Caring have 30 each: Inquiring goes first thanks to its
    // critical flag "sang", and the other two keep their listed order. Creative has 1 point and
    // Protective none.
    EXPECT_THAT(Rank(), ElementsAre(Efficient, Inquiring, Volatile, Caring, Creative, Protective));
    EXPECT_EQ(choices().CalculatePersonalityProfile()->name(), "EfficientProfile");
}

TEST_F(PlayerChoiceTest, DrawsItsTalkingPointsOnceInTheirOrder) {
    AchieveAll();
    // "sang" is achieved but has a randomizer weight of 0 and is not drawn. "built" shares its
    // group with "fed" but is marked "Late", which puts it behind the flag of the amusing group.
    const Emaugs expected{&flag("fed"), &flag("Zapped"), &flag("built")};
    EXPECT_EQ(choices().GetCachedTalkingPointsForEpilogue(), expected);
    flag("fed").SetSharedBoolReference(false);
    // The list was drawn by the first call and is kept, so clearing a flag afterwards does not
    // remove it.
    EXPECT_EQ(choices().GetCachedTalkingPointsForEpilogue(), expected);
}

TEST_F(PlayerChoiceTest, ComparesWithOtherPlayers) {
    // Before any data has arrived, -1 stands for an unknown count and an error is logged.
    EXPECT_EQ(choices().GetEmaugCount(flag("fed")), -1);
    ExpectError("Remote data cache is null. Returning -1");

    // With 200 players, 58 make 0.29 and 232 make 1.16. The second argument of
    // GetPercentageOfTotal caps the result at 1, and a flag without a counter gives 0.
    choices().OnRemoteDataFetched({{"users_completed_game_count", 200}, {"fed", 58}, {"Zapped", 232}});
    EXPECT_EQ(choices().GetPercentageOfTotal(flag("built"), true), 0);
    EXPECT_EQ(choices().GetPercentageOfTotal(flag("Zapped"), true), 1);
    EXPECT_FLOAT_EQ(choices().GetPercentageOfTotal(flag("Zapped"), false), 1.16F);
    // The share within the group is measured against the group's own counters: 58 of 58 + 232 =
    // 290 is 0.2.
    EXPECT_FLOAT_EQ(choices().GetPercentageOfGroup(flag("fed")), 0.2F);
    EXPECT_EQ(flag("fed").GetEpilogueReflectionText(LocalizedEmaugBoolConfig::PERCENTAGE_TAG,
                                                    choices().GetPercentageOfTotal(flag("fed"), true)),
              "29% did so.");

    // Zapped is set and in two groups. Its counter is raised once, and the second occurrence is
    // reported as skipped.
    flag("Zapped").SetSharedBoolReference(true);
    choices().IncrementTrueEmaugCountsInDatabase();
    ExpectInfo("in the database");
    ExpectInfo("Skipping duplicate emaug: Zapped");
}

TEST_F(PlayerChoiceTest, FetchesNoCountersWhereNoCloudIsConfigured) {
    choices().GetRemoteDataAsync();
    Step();
    // Once the fetch has run, the count is 0 instead of -1, and a share of an empty total comes
    // out as 0.
    EXPECT_EQ(choices().GetCompletedGameUserCount(), 0);
    EXPECT_FLOAT_EQ(choices().GetPercentageOfGroup(flag("fed")), 0) << "the counters are there, and empty";
    flag("fed").SetSharedBoolReference(true);
    choices().IncrementTrueEmaugCountsInDatabase();
    ExpectInfo("Increment fed in the database");
}

TEST_F(PlayerChoiceTest, AnnouncesThreeFlagsOneAfterAnother) {
    StartDrawing({1280, 720});
    auto& notice = panel<EmergentAugmentationNotif>();
    std::vector<std::string> messages;
    // The message is read each time a notice completes, while the card still shows its text, so
    // the list records the order of the notices.
    notice.onCompleteEmaug.Add([&] {
        KeepPicture("notice");
        messages.push_back(notice.transform().Find("Card/Message")->GetComponent<Text>()->text());
    });
    // This flag is the stealth condition of "sang", so it must be set before that announcement is
    // tried.
    flag("fed").SetSharedBoolReference(true);
    EXPECT_FALSE(EmergentAugmentationNotif::Announce(flag("sang"))) << "its stealth condition holds";
    EXPECT_EQ(flag("built").GetDominantQuality(), Creative) << "the last with points, not the largest";

    // All three are accepted at once, before the first has been shown. They then wait for each
    // other and appear in the order of the calls.
    for (const char* name : {"fed", "Zapped", "built"})
        EXPECT_TRUE(EmergentAugmentationNotif::Announce(flag(name)));
    ASSERT_TRUE(StepUntil([&] { return !notice.IsVisible(); }));
    EXPECT_THAT(messages, ElementsAre("You fed them.", "Zap.", "You built."));
    EXPECT_EQ(notice.transform().Find("Card/Strip/Text")->GetComponent<Text>()->text().size(), 47);
}

} // namespace
} // namespace Tarn
