/*
 * Drives the social platform of a booted session, and once a bare one, through users,
 * achievements, scores, controllers and rich presence. Callbacks are checked straight after the
 * call without stepping the engine, so these tests rely on the platform answering before it
 * returns. The tests share the user fern, whose id matches the one that FernsScore reports, and
 * that match lets a leaderboard find the local user's score.
 */
#include "engine/input/Input.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/Achievement.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/social/RichPresence.h"
#include "framework/social/RichPresenceProvider.h"
#include "framework/social/StandaloneSocialPlatform.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::SocialPlatforms::Tests {

using namespace Testing;
using Standalone::StandaloneUser;
using testing::ElementsAre;

struct FernsScore final : GameScore {
    REFLECTED(FernsScore, GameScore);
    std::string userID() const override { return "fern"; }
};

DESCRIBE(FernsScore) {}

class SocialPlatform : public GameTest {
protected:
    SocialPlatform() { Boot(); }

    static GameSocialPlatform& platform() { return *session().socialPlatformController()->socialPlatform(); }

    const Shared<GameLocalUser> fern = MakeShared<StandaloneUser>("Fern", "fern");
};

TEST_F(SocialPlatform, KnowsUsersByTheirLocalId) {
    // Each handler holds its own share of the list, because the handlers stay on the platform
    // after this function has returned.
    const auto events = std::make_shared<std::vector<std::string>>();
    platform().onUserAdded.Add([events](const auto& user) { events->push_back("added " + user->id()); });
    platform().onUserRemoved.Add([events](int id) { events->push_back(Format("removed {}", id)); });
    platform().onLocalUserChanged.Add([events](const auto& user) { events->push_back(user ? user->id() : "nobody"); });

    // Clearing the local user raises no event here, as the expected list starts with the first
    // user being added.
    platform().SetLocalUser(nullptr);
    // Both users have the local id 0. Once fern is in, adding Twin or making him the local user
    // counts as no change, so he leaves no event.
    for (const Shared<GameLocalUser>& user :
         {fern, Shared<GameLocalUser>(MakeShared<StandaloneUser>("Twin", "twin"))}) {
        platform().AddUser(user);
        platform().SetLocalUser(user);
    }
    // No user has the id 5, so nothing is raised. Removing 0 first reports that the local user is
    // gone and then the removal itself.
    platform().RemoveUser(5);
    platform().RemoveUser(0);
    EXPECT_THAT(*events, ElementsAre("added fern", "fern", "nobody", "removed 0"));
}

TEST_F(SocialPlatform, TheBaseHooksAnswerAtOnce) {
    std::vector<bool> answers;
    const Action<bool> note = [&](bool success) { answers.push_back(success); };
    fern->LoadFriends(note);
    platform().LoadFriends(*fern, note);
    fern->Authenticate(note);
    platform().ReportProgress("builder", 100, note);
    // The parentheses matter: this is a vector of four times true, one for each of the four calls
    // above, and not a list of the two values.
    EXPECT_EQ(answers, std::vector(4, true));

    const Shared<GameAchievement> achievement = platform().GetAchievement("builder");
    // Each call hands out a new object, so progress set on one is not seen through another.
    EXPECT_NE(achievement, platform().GetAchievement("builder"));
    // Completion needs the full 100 percent: 99.99 is not rounded up.
    achievement->percentCompleted = 99.99;
    EXPECT_FALSE(achievement->completed());
    achievement->percentCompleted = 100;
    EXPECT_TRUE(achievement->completed());
}

TEST_F(SocialPlatform, APlainPlatformFindsANewUserAndAnswersItsLookUpsWithNothing) {
    const Own<GameSocialPlatform> plain = Make<GameSocialPlatform>();
    std::vector<bool> answers;
    const Action<bool> note = [&](bool success) { answers.push_back(success); };
    plain->CheckForUser(note);
    const Shared<GameLocalUser> first = plain->localUser();
    ASSERT_TRUE(first);
    plain->CheckForUser(note);
    EXPECT_EQ(plain->localUser(), first) << "one is found only once";
    plain->InitiateChangeProfile(note);
    EXPECT_EQ(plain->localUser(), first) << "a new user of the same local id changes nothing";
    plain->Authenticate(*first, note);
    // Starts with a text that is not empty, so the check below shows that the callback did pass an
    // empty reason.
    std::string reason = "unset";
    plain->Authenticate(*first, Action<bool, std::string>([&](bool success, std::string why) {
        answers.push_back(success);
        reason = std::move(why);
    }));
    plain->ReportScore(12, "gems", note);
    // Six calls took a callback: two checks for a user, the change of profile, two authentications
    // and the score.
    EXPECT_EQ(answers, std::vector(6, true));
    EXPECT_EQ(reason, "");

    // Every look-up finds nothing, so the callbacks add 0, 1 and 2 to tell the answers apart. A
    // callback that was not called would leave the previous number and fail its check.
    std::size_t found = 99;
    plain->LoadUsers({"fern"}, [&](const auto& users) { found = users.size(); });
    EXPECT_EQ(found, 0U);
    plain->LoadAchievements([&](const auto& achievements) { found = achievements.size() + 1; });
    EXPECT_EQ(found, 1U);
    plain->LoadAchievementDescriptions([&](const auto& descriptions) { found = descriptions.size() + 2; });
    EXPECT_EQ(found, 2U);
}

TEST_F(SocialPlatform, NoticesTheLossOfTheLastController) {
    const auto losses = std::make_shared<int>();
    platform().onLocalUserLostController.Add([losses] { ++*losses; });
    platform().SetLocalUser(fern);
    const std::array pads{Make<Gamepad>("A", GamepadKind::Generic, false),
                          Make<Gamepad>("B", GamepadKind::Generic, false)};
    // The device events are fired by hand. Both pads are announced first, so removing one still
    // leaves the other, and the loss is reported when the second goes.
    for (const auto& pad : pads)
        Input::onDeviceChange().Fire(*pad, DeviceChange::Added);

    Input::onDeviceChange().Fire(*pads[0], DeviceChange::Removed);
    EXPECT_EQ(*losses, 0);
    Input::onDeviceChange().Fire(*pads[1], DeviceChange::Removed);
    EXPECT_EQ(*losses, 1);
}

TEST_F(SocialPlatform, KeepsLeaderboardsAndTheLaterScoreOfAUser) {
    // Both scores belong to fern, so the local user's score has two candidates, and the later one,
    // scores[1], is expected.
    const GameLeaderboard::Scores scores{MakeShared<FernsScore>(), MakeShared<FernsScore>()};
    platform().GetLeaderboard("gems")->setScores(scores);
    // Without a local user there is no score to pick: the result is null and a warning is logged.
    EXPECT_FALSE(platform().GetLeaderboard("gems")->localUserScore());
    ExpectWarning("does not have a score for the local user");

    platform().SetLocalUser(fern);
    EXPECT_EQ(platform().GetLeaderboard("gems")->localUserScore(), scores[1]);
    GameLeaderboard::Scores loaded;
    platform().LoadScores("gems", [&](const GameLeaderboard::Scores& answer) { loaded = answer; });
    EXPECT_EQ(loaded, scores);
}

TEST_F(SocialPlatform, AnAchievementTakesTheFirstIdThatIsMeantForThisPlatform) {
    // The first entry sets just the short type name and is passed over. The second gives the full
    // name of the platform's type and supplies the id.
    AddContent({{"Builder", R"({ "type": "BrindleTools.Achievement", "_descriptionOverrides": [
        { "_socialPlatformTypeName": "GameSocialPlatform", "_description": { "_platformId": "short" } },
        { "_socialPlatformTypeFullName": "BrindleTools.SocialPlatforms.GameSocialPlatform",
          "_description": { "_platformId": "full" } } ] })"}});
    EXPECT_EQ(platform().GetAchievement(*Assets::Load<Achievement>("Builder"))->id, "full");
}

TEST_F(SocialPlatform, KeepsThePresenceUntilItIsDeleted) {
    RichPresence& presence = Assets::Create<RichPresence>();
    presence.SetRichPresence({});
    // A null presence does not clear the current one. It takes DeleteRichPresence to do that.
    session().socialPlatformController()->SetRichPresence(nullptr, {});
    EXPECT_EQ(platform().richPresenceProvider()->currentRichPresence(), &presence);
    RichPresence::DeleteRichPresence({});
    EXPECT_FALSE(platform().richPresenceProvider()->currentRichPresence());
}

} // namespace BrindleTools::SocialPlatforms::Tests
