/*
 * Follows a player's data through the bridged SDK into the local library and back: profile,
 * achievements, statistics, leaderboards and social look-ups. Some tests compare what a feature
 * answers with what the library keeps on disk, others record the calls that reach the library or
 * push events from its side. Pushed events are queued and reach their handlers only in a later
 * Step, so a test registers handlers, steps and then compares `heard`. That list is the shared
 * record of the Player fixture, for events as well as for library calls.
 */
#include "engine/core/Strings.h"
#include "sdk/api/IAchievementsApi.h"
#include "sdk/api/IDeepLinksApi.h"
#include "sdk/api/ILeaderboardsApi.h"
#include "sdk/api/INotificationsApi.h"
#include "sdk/api/IProfilesApi.h"
#include "sdk/api/ISocialApi.h"
#include "sdk/api/IStatsApi.h"
#include "support/TestProcess.h"
#include "support/sdk/TestSdk.h"

namespace Vantle {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr LeaderboardOption kCurrent = LeaderboardOption::Current;

class Player : public SdkTest {
protected:
    // The handler keeps its own copy of the label, because a literal passed by the caller becomes
    // a temporary string that ends with this call. It also holds `this`, so the event must not be
    // raised once the fixture is gone.
    template <class T>
    void Hear(ConcurrentEvent<const T&>& event, const std::string& label) {
        event.Add([this, label](const T& value) { heard.push_back(label + value.ToString()); });
    }

    std::vector<std::string> heard;
};

// The first TestSdk lives only inside the block, so whatever the second one finds must have
// outlasted it on disk.
TEST(PlayerRestart, TheProfileAndItsProgressLast) {
    // The final 1 replaces a value that the machine may already have, so both the starting
    // language and the one after the reset are "pt-BR" everywhere.
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    RunInProcess([] {
        const TestSdk game;
        IVantleGamesSdk& sdk = TestSdk::sdk();
        EXPECT_EQ(sdk.profilesApi().GetCurrentProfile().data()->preferredLanguage, "pt-BR");
        EXPECT_EQ(sdk.profilesApi().SetPreferredLanguage("no such").Get().error().value().code, -2004);
        // Neither this call nor the unlocks and the statistic below are waited for, yet the second
        // run must find all of them. "bridge" is unlocked twice and has to be listed once.
        sdk.profilesApi().SetPreferredLanguage("de");
        for (const char* name : {"bridge", "statue", "bridge"})
            sdk.achievementsApi().UnlockAchievement(name);
        sdk.statsApi().SubmitStatRecord({"gems", 9});
    });

    const TestSdk game;
    IVantleGamesSdk& sdk = TestSdk::sdk();
    const CurrentProfile profile = *sdk.profilesApi().GetCurrentProfile().data();
    EXPECT_EQ(profile.playerID, "local-player");
    EXPECT_EQ(profile.preferredLanguage, "de");
    EXPECT_EQ(sdk.profilesApi().ResetPreferredLanguage().Get().data(), "pt-BR");
    EXPECT_THAT(*sdk.achievementsApi().GetAchievements().Get().data(),
                ElementsAre(Achievement{"bridge"}, Achievement{"statue"}));

    const SubmitStatRecordResult submitted = *sdk.statsApi().SubmitStatRecordNow({"gems", 4}).Get().data();
    EXPECT_EQ(submitted.submittedStat.value().value, 4);
    // The aggregate keeps the 9 of the first run: the smaller 4 neither replaces it nor adds up to
    // 13.
    EXPECT_EQ(submitted.aggregatedStat.value().value, 9);
    EXPECT_EQ(sdk.statsApi().GetAggregatedStat("gems").Get().data().value().value, 9);
}

TEST_F(Player, AStatisticHasALeaderboard) {
    ILeaderboardsApi& boards = sdk().leaderboardsApi();
    // A board doesn't exist until its statistic has been submitted, so this has to be asked before
    // the next line.
    EXPECT_EQ(boards.GetLeaderboardInfo("gems", kCurrent).Get().error().value().code, -4001);
    sdk().statsApi().SubmitStatRecord({"gems", 9});

    const LeaderboardEntry own{1, 1, 9, {Local::kPlayerId, Local::kHandle}};
    const LeaderboardEntryPage page = *boards.GetTopLeaderboardEntries("gems", 10, kCurrent).Get().data();
    EXPECT_THAT(page.leaderboardEntries, ElementsAre(own));
    EXPECT_FALSE(page.hasMoreBeforeStart || page.hasMoreAfterEnd);
    const LeaderboardEntryPage after =
        *boards.GetMoreLeaderboardEntries("gems", 10, page.endCursor, FetchDirection::After, kCurrent).Get().data();
    EXPECT_THAT(after.leaderboardEntries, ElementsAre()) << "the player is the whole board";
    EXPECT_EQ(after.startCursor + after.endCursor, "");
    EXPECT_THAT(boards.GetPlayerCentricLeaderboardEntries("gems", 1, kCurrent).Get().data()->leaderboardEntries,
                ElementsAre(own));
    EXPECT_EQ(boards.GetPlayerLeaderboardEntry("gems", kCurrent).Get().data(), own);
    EXPECT_EQ(boards.GetLeaderboardInfo("gems", kCurrent).Get().data().value().count, 1);
    // The statistic belongs to the current period only; the previous one has its own error,
    // different from that of an unknown board.
    EXPECT_EQ(boards.GetLeaderboardInfo("gems", LeaderboardOption::Previous).Get().error().value().code, -4004);
}

TEST_F(Player, DamagedAchievementsAreNotWrittenOver) {
    // The text breaks off in the middle of `true`. If the unlock started a new file instead of
    // failing, the read after it would succeed and "bridge" would be lost without notice, so the
    // second check is the one that guards the player's data.
    WriteFile(Local::PathOf("achievements.json"), R"({"bridge": tr)");
    EXPECT_TRUE(sdk().achievementsApi().UnlockAchievement("statue").Get().error());
    EXPECT_TRUE(sdk().achievementsApi().GetAchievements().Get().error());
}

TEST_F(Player, ArgumentsCrossInTheLibrarysOrderAndTypes) {
    library.onCall.Add([this](const std::string& method, const ForeignArguments& arguments) {
        heard.push_back(Format("{0}({1})", method, Strings::Join(arguments, ", ")));
    });
    sdk().leaderboardsApi().GetMoreLeaderboardEntries("gems", 5, "c", FetchDirection::After, kCurrent);
    sdk().notificationsApi().RegisterNotificationToken("secret");
    sdk().notificationsApi().HandleNotificationEvent(NotificationEvent::Dismissed, "{}");
    sdk().deepLinksApi().HandleDeepLink("tarn://a", true);
    sdk().socialApi().ShowBlockPlayerModal("p");

    // The library takes the cursor before the page size, the reverse of the API, and enumerations
    // as integers: After crosses as 1, Current as 0 and Dismissed as 3. A swapped pair of integers
    // would still be accepted by the call, so only this comparison shows it.
    EXPECT_THAT(heard, ElementsAre("getMoreEntries(gems, c, 5, 1, 0)", "registerMessagingToken(secret)",
                                   "notifyMessagingEvent(3, {})", "handleDeepLink(tarn://a, true)",
                                   "showBlockPlayerModal(p)"));
    ExpectInfo("Android HandleNotificationEvent: Dismissed intVal=3");
    // The token must reach the library, as the list above proves, but not the log.
    ExpectInfo("secret", 0);
}

TEST_F(Player, LookUpsAnswerForEachPlayer) {
    const ProfileResults profiles = *sdk().profilesApi().GetProfiles({Local::kPlayerId, "other"}).Get().data();
    EXPECT_EQ(profiles.at(Local::kPlayerId).profile.value().handle, Local::kHandle);
    // A player who can't be found carries an error in his own entry; the request as a whole
    // succeeds, and the other entries stay usable.
    EXPECT_EQ(profiles.at("other").error.value().code, ErrorCodes::Profiles::ProfileNotFound);

    const PresenceInfoResults presences = *sdk().socialApi().GetPresenceInfo({Local::kPlayerId, "other"}).Get().data();
    EXPECT_EQ(presences.at(Local::kPlayerId).presenceInfo,
              (PresenceInfo{Local::kPlayerId, PresenceStatus::Online, true}));
    EXPECT_EQ(presences.at("other").error.value().code, ErrorCodes::Social::PresenceInfoNotFound);

    library.AnswerNext("getFriends", Java::Success(Java::List({nullptr, Local::PublicProfile()})));
    // The null element of the list is dropped, so one friend is left of two elements.
    EXPECT_EQ(sdk().socialApi().GetFriends().Get().data()->size(), 1U);
}

TEST_F(Player, AProfileThatDoesNotConvertIsAnError) {
    // A success without a value: the call itself went well, so the error has to come from the
    // conversion.
    library.AnswerNext("getCurrentProfile", Java::Success());
    EXPECT_EQ(sdk().profilesApi().GetCurrentProfile().error().value().code, ErrorCodes::Common::Internal);
}

TEST_F(Player, ProfileEventsWaitForTheNextTickEvenBeforeTheFeatureExists) {
    // Pushed before anyone has asked for the profiles feature, so the event must be kept until the
    // feature and its handler exist.
    library.PushProfileEvent("onProfileUpdated", R"({"playerId": "1", "handle": "Fern"})");
    // The first two texts don't parse, and the third lacks the player ID. Each is skipped without
    // holding up the event pushed after them. A missing handle is no fault: player 2 arrives with
    // an empty one.
    for (const char* faulty : {"", "{", R"({"handle": "Nobody"})"})
        library.PushProfileEvent("onProfileUpdated", faulty);
    library.PushProfileEvent("onProfileUpdated", R"({"playerId": "2"})");
    Hear(sdk().profilesApi().onProfileUpdated, "");
    EXPECT_THAT(heard, ElementsAre());

    Step();
    EXPECT_THAT(heard, ElementsAre("Profile(1, Fern)", "Profile(2, )"));
    ExpectInfo("Failed to parse eventMsg: ");
    ExpectInfo("ProfileFromEventMsg missing required fields.");
}

TEST_F(Player, AnUnknownSocialEventEndsThatFramesDrain) {
    ISocialApi& social = sdk().socialApi();
    Hear(social.onFriendAdded, "+");
    Hear(social.onFriendRemoved, "-");
    Hear(social.onBlockAdded, "+block ");
    Hear(social.onBlockRemoved, "-block ");
    Hear(social.onPresenceUpdated, "");
    for (const char* id : {"onFriendAdded", "onWave", "onFriendRemoved", "onBlockAdded", "onBlockRemoved"})
        library.PushSocialEvent(id, R"({"playerId": "1", "handle": "F"})");
    // Only the number 1 counts as playing the same game here, so 2 gives False, and the status
    // "away" is reported as Offline.
    library.PushSocialEvent("onPresenceUpdated", R"({"playerId": "1", "status": "online", "isPlayingSameGame": 2})");
    library.PushSocialEvent("onPresenceUpdated", R"({"playerId": "1", "status": "away", "isPlayingSameGame": 1})");

    Step();
    ExpectError("\"onWave\" is not implemented");
    // "onWave" stops the drain, so the four kinds of event behind it wait for the next Step. The
    // exchange empties `heard`, which lets the second comparison see that frame alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("+Profile(1, F)"));
    Step();
    EXPECT_THAT(heard, ElementsAre("-Profile(1, F)", "+block Profile(1, F)", "-block Profile(1, F)",
                                   "PresenceInfo(1, Online, False)", "PresenceInfo(1, Offline, True)"));
}

} // namespace
} // namespace Vantle
