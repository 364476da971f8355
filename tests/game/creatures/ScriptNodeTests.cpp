/*
 * Runs short scripts against live creatures and checks what each node does to them. A script first
 * possesses a creature for a character, or several for a group id; later nodes find them again
 * through that name, move them or set their stats, and may let them go. The tests place creatures,
 * step once, play a script given as JSON with named locations in its slots, and step until it ends
 * or a time is up. Faults in a script show up as log messages, which the tests expect by their
 * text. One fixture uses the normal stage and the other a map too small for its crowd.
 */
#include "framework/scene/CharacterInstanceManager.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/QuimbleStat.h"
#include "support/TestLog.h"
#include "support/game/TestScripts.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;

class CreatureNodeTest : public StageTest {
protected:
    void SetUp() override {
        // Scripts refer to characters by these names, and Fern is the one that the tests give to a
        // creature.
        BeginStage({{"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
            "characters": { "CONSOLE": {}, "QUIMBLE CHORUS": {}, "QUIMBLE CONSOLE": {}, "Fern": {} } })"}});
    }

    // Asks the manager who plays Fern now, so the answer follows the character from one creature
    // to the next and is null once nobody plays it.
    static Ref<Quimble> Fern() {
        CharacterReference fern;
        fern.setCharacterReferenceName("Fern");
        const Ref<CharacterInstance> instance = manager<CharacterInstanceManager>().GetCharacterInstance(fern);
        return instance ? Ref<Quimble>(instance->GetComponent<Quimble>()) : nullptr;
    }
    static bool Possessed(const Quimble& quimble) { return quimble.IsInState(Quimble::STATE_POSSESSED); }
};

TEST_F(CreatureNodeTest, APossessedCreatureMovesForItsCharacterAndAnotherTakesItsPlace) {
    Quimble& left = SpawnWaitingQuimble({-2.5F, 0, 0.5F});
    Quimble& right = SpawnWaitingQuimble({2.5F, 0, 0.5F});
    Step();
    // The creature at x -2.5 is about 0.7 from the slot and the other more than 4, so the nearer
    // one becomes Fern. The script never lets go of it, and the second script depends on that.
    const BrindleScriptPlayer& walk = PlayScript("Walk", R"([
        { "node": "PossessQuimbleNode", "character": "Fern", "sourceLocation": { "slot": "near" }, "cameraType": "Pip" },
        { "node": "MoveQuimbleNode", "character": "Fern", "destination": { "slot": "there" } } ])",
                                                 {{"near", {-2, 0, 0}}, {"there", {-2.5F, 0, 3.5F}}});
    Step();
    EXPECT_EQ(Fern(), &left);
    // Possessing takes no time of its own: after a single step the move node has already given its
    // destination.
    EXPECT_TRUE(Possessed(left) && left.movementHelper().hasDestination());
    ASSERT_TRUE(StepUntil([&] { return Ended(walk); }, 10));
    EXPECT_LT(Vector3::Distance(left.transform().position(), {-2.5F, 0, 3.5F}), 0.1F);

    // Fern is taken already, so this has to free the first creature, which is logged, and then put
    // the second at the start location instead of leaving it where it stood.
    PlayScript("Swap", R"([ { "node": "PossessQuimbleNode", "character": "Fern", "sourceLocation": { "slot": "near" },
        "startLocation": { "slot": "start" } } ])",
               {{"near", {3, 0, 0}}, {"start", {1.5F, 0, -1.5F}}});
    Step();
    ExpectInfo(" is already in use by ");
    EXPECT_EQ(Fern(), &right);
    EXPECT_TRUE(Possessed(right));
    EXPECT_EQ(right.transform().position(), Vector3(1.5F, 0, -1.5F));
    EXPECT_FALSE(Possessed(left));
    // Leaving the possessed state is not enough; the creature must also lose its reference to the
    // character, or two would answer to Fern.
    EXPECT_FALSE(left.GetComponent<CharacterInstance>()->characterReference().isValid());
}

TEST_F(CreatureNodeTest, AMoveToWhereTheCreatureStandsEndsAtOnceAndAStatIsSet) {
    Quimble& quimble = SpawnWaitingQuimble({0.5F, 0, 0.5F});
    Step();
    // The destination is the creature's own place, so the move must end without a walk. All five
    // nodes then fit into 0.2 seconds, and a stat name that does not exist must not stop the
    // script from reaching the last one.
    const BrindleScriptPlayer& player = PlayScript("Stay", R"([ { "node": "PossessQuimbleNode", "character": "Fern" },
        { "node": "MoveQuimbleNode", "character": "Fern", "destination": { "slot": "here" } },
        { "node": "SetQuimbleStatNode", "character": "Fern", "statName": "playPoints", "value": 7 },
        { "node": "SetQuimbleStatNode", "character": "Fern", "statName": "no such stat", "value": 7 },
        { "node": "UnpossessQuimbleNode", "character": "Fern" } ])",
                                                   {{"here", {0.5F, 0, 0.5F}}});
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 0.2));
    EXPECT_EQ(quimble.characteristics().GetStat("playPoints")->value(), 7);
    EXPECT_FALSE(Fern());
    EXPECT_FALSE(Possessed(quimble));
}

TEST_F(CreatureNodeTest, AGroupGathersAroundAPointAndAMissingGroupIsNamed) {
    for (int i = 0; i < 3; ++i)
        SpawnWaitingQuimble({-2.5F + static_cast<float>(i), 0, -2.5F});
    Step();
    // Five are asked for and only three exist; the group is made from those three.
    const BrindleScriptPlayer& gather = PlayScript("Gather", R"([
        { "node": "PossessQuimbleGroupByCount", "groupId": "Group3", "sourceLocation": { "slot": "from" }, "count": 5 },
        { "node": "MoveQuimbleGroupNode", "groupId": "Group3", "destination": { "slot": "to" } },
        { "node": "UnpossessQuimbleGroupNode", "groupId": "Group3" } ])",
                                                   {{"from", {-2, 0, -2}}, {"to", {2.5F, 0, 2.5F}}});
    Step();
    const QuimblePossessedGroup* group = quimbles().GetQuimblePossessedGroup(QuimbleGroupId::Group3);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->members.size(), 3U);
    // Copied because the last node gives up the group, after which its own list can no longer be
    // relied on.
    const std::vector<Ref<Quimble>> members = group->members;
    ASSERT_TRUE(StepUntil([&] { return Ended(gather); }, 20));
    for (const Ref<Quimble>& member : members) {
        // Members cannot all stand on one cell, so they only have to end up near the point.
        EXPECT_LT(Vector3::Distance(member->transform().position(), {2.5F, 0, 2.5F}), 2.5F);
        EXPECT_FALSE(Possessed(*member));
    }

    // No creature is within 1 of the far slot, as the three have gathered near (2.5, 2.5). Neither
    // failing node may hang the script: both log an error and it still ends.
    const BrindleScriptPlayer& lost = PlayScript("Lost", R"([
        { "node": "PossessQuimbleGroupNode", "groupId": "Group1", "sourceLocation": { "slot": "far" }, "radius": 1 },
        { "node": "MoveQuimbleGroupNode", "groupId": "Group2", "destination": { "slot": "far" } } ])",
                                                 {{"far", {-8, 0, 8}}});
    Step(3);
    EXPECT_TRUE(Ended(lost));
    ExpectError("no quimbles found to possess");
    ExpectError("no group with id Group2");
}

TEST_F(CreatureNodeTest, AGroupMoveWithATimeoutGoesOnWhileTheGroupStillWalks) {
    for (int i = 0; i < 2; ++i)
        SpawnWaitingQuimble({-5.5F, 0, -2.5F + static_cast<float>(i)});
    Step();
    // The walk covers ten cells in x and six or seven in z, far more than half a second allows.
    // The node must give up waiting between 0.4 and 0.6 seconds without stopping the walkers.
    const BrindleScriptPlayer& player = PlayScript("Hurry", R"([
        { "node": "PossessQuimbleGroupNode", "groupId": "Group1", "sourceLocation": { "slot": "from" }, "radius": 3 },
        { "node": "MoveQuimbleGroupNode", "groupId": "Group1", "destination": { "slot": "to" }, "timeout": 0.5 } ])",
                                                   {{"from", {-5, 0, -2}}, {"to", {4.5F, 0, 4.5F}}});
    StepSeconds(0.4);
    EXPECT_FALSE(Ended(player));
    StepSeconds(0.2);
    EXPECT_TRUE(Ended(player));
    EXPECT_TRUE(quimbles().GetQuimblePossessedGroup(QuimbleGroupId::Group1)->AnyIsPathing());
}

TEST_F(CreatureNodeTest, TeleportingACreatureThatNobodyPlaysIsRefused) {
    // No node possesses Fern first, so there is nobody to move. The warning starts with the name
    // of the script, which makes it possible to find.
    PlayScript("Jump", R"([ { "node": "TeleportQuimble", "character": "Fern", "location": { "slot": "to" } } ])",
               {{"to", {1, 0, 1}}});
    Step(2);
    ExpectWarning("Jump is trying to teleport a Quimble that has not been possessed. This is illegal!");
}

TEST_F(CreatureNodeTest, PanicReachesTheCreaturesInTheCircleWhateverTheirGroup) {
    Quimble& near = SpawnWaitingQuimble({0.5F, 0, 0.5F});
    Quimble& far = SpawnWaitingQuimble({4.5F, 0, 0.5F});
    Step();
    // Nobody was put into Group6, so the circle alone decides. The near creature is about 0.7 from
    // its centre and the far one about 4.5, with a radius of 2.
    PlayScript("Scare", R"([ { "node": "PanicQuimbleGroupNode", "groupId": "Group6", "sourceLocation": { "slot": "at" },
        "radius": 2, "panic": true } ])",
               {{"at", {0, 0, 0}}});
    Step(2);
    EXPECT_TRUE(near.characteristics().isPaniced);
    EXPECT_FALSE(far.characteristics().isPaniced);
}

/// Four cells of meadow in the sea, and a field far enough away from them.
class CrowdedNodeTest : public CreatureTest {
protected:
    void SetUp() override {
        // Columns and rows count up from the origin at -16. The 2 by 2 patch at index 15 and 16
        // therefore lies round the world's centre, from -1 to 1, and the 4 by 4 field at index 2
        // to 5 spans -14 to -10 on both axes. Creatures placed by a test have to stay within these
        // ranges to be on land.
        BeginCreatures({.island = {.content = {{"test/Tiny.scene",
                                                R"({ "objects": [ { "extends": "world/templates/Island.template",
      "components": [ { "type": "PathFinder", "width": 32, "depth": 32 } ],
      "overrides": {
        "Confiner": { "components": [ { "type": "BoxCollider", "size": [28, 10, 24] } ] },
        "Tiles": { "components": [ { "type": "TileMap", "origin": [-16, -16], "rows": [ "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~....~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~....~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~....~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~....~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~..~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~..~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~" ] } ] } } } ] })"}},
                                   .scene = "test/Tiny.scene"}});
    }
};

TEST_F(CrowdedNodeTest, AGroupLargerThanThePlaceLeavesTheRestWhereTheyStand) {
    // Makes two rows of three, at x -13.5 to -11.5 and z -12.5 and -13.5, all on the field.
    for (int i = 0; i < 6; ++i)
        SpawnWaitingQuimble({-13.5F + static_cast<float>(i % 3), 0, -12.5F - static_cast<float>(i / 3)});
    Step();
    const BrindleScriptPlayer& player = PlayScript("Crowd", R"([
        { "node": "PossessQuimbleGroupByCount", "groupId": "Group4", "sourceLocation": { "slot": "field" }, "count": 6 },
        { "node": "MoveQuimbleGroupNode", "groupId": "Group4", "destination": { "slot": "at" } } ])",
                                                   {{"at", {0, 0, 0}}, {"field", {-13, 0, -13}}});
    Step(3);
    const std::vector<Ref<Quimble>> members = quimbles().GetQuimblePossessedGroup(QuimbleGroupId::Group4)->members;
    ASSERT_EQ(members.size(), 6U);
    // Read after the move has been handed out, and compared at the end to show that a member
    // without a place never sets off.
    const Vector3 left = members[5]->transform().position();
    // Places go out in the order of the members: 0 to 3 fill the four cells, so the messages name
    // 4 and 5.
    EXPECT_EQ(TakeLogged(LogLevel::Log, "not enough space "),
              (std::vector<std::string>{"not enough space 4", "not enough space 5"}));
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 20));
    // The cell centres are about 0.7 from the middle, so a distance below 1 means standing on one
    // of the four.
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(Vector3::Distance(members[i]->transform().position(), {0, 0, 0}), 1) << i;
    EXPECT_EQ(members[5]->transform().position(), left);
}

} // namespace
} // namespace Tarn
