/*
 * Drives creatures through their activities on a small test island and checks how each activity
 * ends: the creature leaves the state, gives up its claim on the target, and has the expected
 * lifetime count. Many tests spawn a waiting creature, let it claim a target and enter that
 * target's state, then step the simulation until a condition holds. Others spawn a free creature
 * and let it choose for itself. All creatures of a test share the managers of the game that SetUp
 * begins, so one that is left over still counts in later steps of that test.
 */
#include "engine/assets/Assets.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/QuimbleAiDecisionMaker.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleSwarmManager.h"
#include "game/creatures/activities/CleaningActivities.h"
#include "game/creatures/activities/GroupActivities.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/items/WorldObjectFood.h"
#include "game/world/structures/PollutionManager.h"
#include "support/TestLog.h"
#include "support/game/TestCreatures.h"

namespace Tarn {

namespace {

using namespace Testing;
using Category = ActivityRecordCategory;

/// The game's own creatures, actions and items.
class ActivityTest : public CreatureTest {
protected:
    static constexpr Vector3 kNearby{-2.5F, 0, 0.5F};

    // The limit of 8 active creatures bounds the group tests and ends the filling loop in the cap
    // test, and a GroupSing swarm needs 3. The stat tick is switched off after the game has begun,
    // since its manager is needed for that, and keeps exact stat checks, such as 90 food points
    // after a meal, from being shifted.
    void SetUp() override {
        BeginCreatures({.island = {.content = {{"Swarms", R"({ "type": "QuimbleSwarmManagerConfig",
            "timeBetweenAttempts": 1000, "configs": [
                { "action": "creatures/actions/GroupSing", "numQuimbles": 3, "cooldownIfSingleInstance": 60 }] })"}},
                                   .configurations = {"Swarms"},
                                   .registerManagers =
                                       [](TestGameInstance& game) {
                                           game.RegisterManager<QuimbleSwarmManager>();
                                           game.RegisterManager<PollutionManager>(
                                               Assets::Load<PollutionManagerConfig>("world/PollutionManagerConfig"));
                                       }},
                        .maxActiveQuimbles = 8});
        quimbles().EnableGlobalQuimbleStatTick(false);
    }

    static QuimbleBaseAction& ActionNamed(const std::string& name) {
        return *Assets::Load<QuimbleBaseAction>("creatures/actions/" + name);
    }

    static Ref<WorldInteractable> Place(const std::string& kind, Vector3 position = kMeadow) {
        const Ref<WorldInteractable> item = SpawnItem("world/" + kind + ".template", position);
        Settle();
        return item;
    }

    // Takes the same two steps for an item and for a hosting creature: claim the target first,
    // then enter its state. The claim is checked with EXPECT because the ASSERT macros of
    // GoogleTest only work in functions that return void, so a refused claim is reported but the
    // creature still changes state.
    static Quimble& SendTo(IWorldInteractable& target, Vector3 from = kNearby) {
        Quimble& quimble = SpawnWaitingQuimble(from);
        EXPECT_TRUE(quimble.TryInteractWith(target, -1));
        quimble.ChangeToState(*target.interactionState());
        return quimble;
    }

    // Means "no longer on its way", not "reached the target": it is also true for a creature that
    // has left every interaction state or has gone back to the pool. Waits on it therefore can't
    // hang on a creature that finished early, but a test that needs the activity to be still
    // running must check the state as well.
    static bool HasArrived(const Quimble& quimble) {
        const auto* state = quimble.GetCurrentState<InteractionQuimbleStateBase>();
        return !state || !state->isMovingIntoPosition() || quimble.isInPool();
    }

    // GetOr lets a category without an entry be read too, so a test can ask for an activity that
    // was never completed.
    static int TimesDone(const Quimble& quimble, Category category) {
        return quimble.characteristics().activityLifetimeCount.GetOr(category);
    }

    /// The host and that many guests, with nothing else to do.
    static std::vector<Ref<Quimble>> Gather(QuimbleBaseAction& action, int guests) {
        // The size passed here includes the host, so 2 guests need room for 3. The host must be
        // hosting and in the action's state before the guests are sent, because SendTo claims the
        // host itself and asks it for the state to enter.
        Quimble& host = SpawnWaitingQuimble();
        host.HostActivity(guests + 1, {}, action, 0, Bounds(kMeadow, {4, 1, 4}));
        host.ChangeToState(action);
        std::vector<Ref<Quimble>> group{host};
        // Guests start one unit apart along z: with 5 of them the offsets from kNearby run from -2
        // to 2.
        for (int i = 0; i < guests; ++i)
            group.emplace_back(SendTo(host, kNearby + Vector3(-1, 0, i - 2)));
        return group;
    }
};

// One case of the item tests: kind is the path below "world/" without ".template", and an empty
// carried means that the creature brings nothing.
struct ItemActivity {
    std::string kind;
    std::string carried{};
};

// Starts every case with a creature that has claimed the item and is in its state, though it may
// still be walking there.
class ItemActivityTest : public ActivityTest, public ::testing::WithParamInterface<ItemActivity> {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        _item = Place(GetParam().kind);
        // The id is copied now because the item may be gone by the time ExpectItToEnd compares
        // states.
        _stateId = _item->interactionState()->stateId();
        _quimble = SendTo(*_item);
        if (!GetParam().carried.empty())
            _quimble->TrySetCarryingItem(GetParam().carried);
        ASSERT_TRUE(_quimble->IsInState(_stateId));
    }

    // Accepts either way out, the pool or another state, and then checks that both sides let go:
    // the creature has no target and the item, if it still exists and has a coordinator, has no
    // claims. Ending must not be remembered as a failure to interact either. The ASSERT leaves
    // only this helper on a timeout, so the lines after a call still run.
    void ExpectItToEnd() const {
        ASSERT_TRUE(StepUntil([this] { return _quimble->isInPool() || !_quimble->IsInState(_stateId); }));
        EXPECT_FALSE(_quimble->interactingWith().IsSet());
        if (_item && _item->activityCoodinator())
            EXPECT_FALSE(_item->activityCoodinator()->IsClaimedByAny());
        EXPECT_FALSE(_quimble->HasFailedToInteractWithRecently(_item));
    }

    Ref<WorldInteractable> _item;
    Ref<Quimble> _quimble;
    std::string _stateId;
};

TEST_P(ItemActivityTest, EndsAndGivesItsPlaceBack) {
    ExpectItToEnd();
    if (!GetParam().carried.empty())
        EXPECT_FALSE(_quimble->characteristics().isCarrying);
}

// Removal comes after the walk, so it hits the activity itself and not the approach. Two steps
// give the creature time to notice before its end is checked.
TEST_P(ItemActivityTest, EndsWhenItsItemIsRemoved) {
    ASSERT_TRUE(StepUntil([this] { return HasArrived(*_quimble); }));
    world().RemoveItem(*_item);
    Step(2);
    ExpectItToEnd();
}

// The extra second gives work that was still scheduled for the deleted creature time to run. A
// creature spawned afterwards must begin idle, with nothing left over from the deleted one's
// activity.
TEST_P(ItemActivityTest, EndsWhenItsCreatureIsDeleted) {
    ASSERT_TRUE(StepUntil([this] { return HasArrived(*_quimble); }));
    quimbles().DeleteQuimble(*_quimble, false);
    ExpectItToEnd();
    StepSeconds(1);
    EXPECT_TRUE(SpawnQuimble(kNearby).IsInState(Quimble::STATE_IDLE));
}

// The case name is the part after the slash, as GoogleTest allows only letters, digits and
// underscores there: "items/apple" gives "apple". That part must differ between entries, since two
// cases can't share a name.
INSTANTIATE_TEST_SUITE_P(EveryKind, ItemActivityTest,
                         ::testing::ValuesIn(std::vector<ItemActivity>{{"items/apple"},
                                                                       {"items/ball"},
                                                                       {"items/wood"},
                                                                       {"buildings/bath"},
                                                                       {"buildings/bonfire"},
                                                                       {"buildings/roundabout"},
                                                                       {"buildings/mine"},
                                                                       {"buildings/dwelling"},
                                                                       {"buildings/theatre"},
                                                                       {"buildings/cannon"},
                                                                       {"buildings/statue"},
                                                                       {"buildings/factory", "ore_copper"},
                                                                       {"buildings/bridge_part", "wood"}}),
                         [](const auto& info) { return info.param.kind.substr(info.param.kind.find('/') + 1); });

// One creature runs all nine actions in turn, so each must return it to idle before the next
// begins. The wood gives DropItem something to drop. The Emote count of 2 is the sum over the
// whole list, and a change to the names can change it.
TEST_F(ActivityTest, EverySolitaryActivityEndsByItself) {
    Quimble& quimble = SpawnWaitingQuimble();
    quimble.TrySetCarryingItem("wood");
    for (const char* name :
         {"DropItem", "Scrub", "SpongeBath", "Jump", "Bored", "Frustration", "Shock", "Sparkle", "PassiveDialog"}) {
        quimble.ChangeToState(ActionNamed(name));
        EXPECT_TRUE(StepUntil([&] { return quimble.IsInState(Quimble::STATE_IDLE); }, 10)) << name;
    }
    EXPECT_FALSE(quimble.characteristics().isCarrying);
    EXPECT_EQ(TimesDone(quimble, Category::Emote), 2);
}

// Five rocks in a row along z stand one unit to one side of kMeadow, and the apple lies two units
// to the other. Eating is counted once for the whole meal, while the food rises from 30 to 90, so
// the bites must add up to exactly 60 points.
TEST_F(ActivityTest, AHungryCreatureWalksRoundAWallAndEatsEveryBite) {
    for (int z = -2; z <= 2; ++z)
        Place("nature/rock", kMeadow + Vector3(-1, 0, z));
    const Ref<WorldInteractable> apple = Place("items/apple", kMeadow + Vector3(2, 0, 0));
    Quimble& quimble = SpawnQuimble(kNearby);
    quimble.characteristics().foodPoints()->SetValue(30);

    ASSERT_TRUE(StepUntil([&] { return TimesDone(quimble, Category::Eating) == 1; }));
    EXPECT_TRUE(!apple || apple->isRemoved());
    EXPECT_EQ(quimble.characteristics().foodPoints()->value(), 90);
}

// With the flag set, a hungry creature must still be idle after two seconds although an apple is
// there. Once it is cleared nothing prompts the creature again, so reaching "eating" shows that it
// kept searching by itself.
TEST_F(ActivityTest, ASadCreatureGoesOnLookingAfterARefusedSearch) {
    Place("items/apple");
    TarnDebugCheats::BLOCK_NEW_AI_CALCULATIONS = true;
    Quimble& quimble = SpawnQuimble(kNearby);
    quimble.characteristics().foodPoints()->SetValue(30);
    StepSeconds(2);
    ASSERT_TRUE(quimble.IsInState(Quimble::STATE_IDLE));

    TarnDebugCheats::BLOCK_NEW_AI_CALCULATIONS = false;
    EXPECT_TRUE(StepUntil([&] { return quimble.IsInState("eating"); }, 8));
}

TEST_F(ActivityTest, TheSearchPicksTheBestThatHasNotFailedLately) {
    const Ref<IWorldInteractable> near = Place("items/apple");
    const Ref<IWorldInteractable> far = Place("items/apple", kMeadow + Vector3(4, 0, 0));
    Quimble& quimble = SpawnWaitingQuimble(kNearby);
    quimble.characteristics().foodPoints()->SetValue(55);
    QuimbleAiDecisionMaker& ai = quimble.quimbleAi();
    // The search is asynchronous, so its result is read only after the status is back to Idle. No
    // pick gives a null reference, which fails the comparison instead of crashing.
    const auto search = [&] {
        ai.SearchNearbyAsync(kNearby);
        EXPECT_TRUE(StepUntil([&] { return ai.status() == AiStatus::Idle; }));
        return ai.resultPick() ? ai.resultPick()->interactable : nullptr;
    };

    EXPECT_EQ(search(), near);
    quimble.RegisterFailedToPath(near);
    EXPECT_EQ(search(), far);

    // Deletes the creature while its search is under way and spawns another. The count of running
    // calculations must still come back to 0, or abandoned searches would go on being counted.
    ai.SearchNearbyAsync(kNearby);
    quimbles().DeleteQuimble(quimble, false);
    SpawnWaitingQuimble(kNearby);
    Step(5);
    EXPECT_EQ(manager<PerformanceStatsManager>().numAiCalculationsRunning(), 0);
}

// Rocks fill the eight cells around kMeadow, and the centre is skipped to leave room for the
// creature.
TEST_F(ActivityTest, ACreatureThatIsWalledInPanics) {
    for (const int x : {-1, 0, 1}) {
        for (const int z : {-1, 0, 1}) {
            if (x != 0 || z != 0)
                Place("nature/rock", kMeadow + Vector3(x, 0, z));
        }
    }
    Quimble& quimble = SpawnQuimble();
    EXPECT_TRUE(StepUntil([&] { return quimble.IsInState(Quimble::STATE_PANIC); }, 1));
}

// The ore is the same "ore_copper" that the factory case of the item tests takes in, so both must
// change together.
TEST_F(ActivityTest, AMinerComesOutWithOre) {
    Quimble& quimble = SendTo(*Place("buildings/mine"));
    ASSERT_TRUE(StepUntil([&] { return !quimble.IsInState("mine"); }));
    EXPECT_EQ(quimble.characteristics().isCarryingNameId.value(), "ore_copper");
}

TEST_F(ActivityTest, ABathThatIsLeftInMidJumpPaysNothing) {
    Quimble& quimble = SendTo(*Place("buildings/bath"));
    ASSERT_TRUE(StepUntil([&] { return HasArrived(quimble); }));
    StepSeconds(2);
    // After arrival, a new destination shows that the jump is under way. The state check that
    // follows makes sure the bath hasn't ended already, as otherwise the interruption below would
    // prove nothing.
    ASSERT_TRUE(StepUntil([&] { return quimble.movementHelper().hasDestination(); }));
    ASSERT_TRUE(quimble.IsInState("bathing"));

    quimble.Wait(1, true);
    EXPECT_TRUE(quimble.IsInState(Quimble::STATE_WAIT));
    EXPECT_EQ(TimesDone(quimble, Category::Bathing), 0);
}

TEST_F(ActivityTest, EnoughStrokesMakeAScrubbedCreatureClean) {
    Quimble& quimble = SpawnWaitingQuimble();
    quimble.ChangeToState(ActionNamed("Scrub"));
    auto& scrub = *quimble.GetCurrentState<QuimbleScrubCleanActionState>();
    // Strokes of 0.25 must report a clean creature on the sixth and not before. The state is
    // checked ahead of each stroke because scrub refers to the creature's current state object,
    // which must not be used once the creature has left it.
    for (int stroke = 1; stroke <= 6; ++stroke) {
        StepSeconds(0.5);
        ASSERT_TRUE(quimble.IsInState("scrubClean"));
        EXPECT_EQ(scrub.ApplyScrubAndCheckIfClean(0.25F), stroke == 6);
    }
}

// A split sends the parent to the pool and leaves two creatures, so the active count goes from 1
// to 2. At the cap the action returns to idle at once, without a step in between, and still counts
// as one reproduction.
TEST_F(ActivityTest, ASplitAddsOneAndNoneAtTheCap) {
    Quimble& parent = SpawnQuimble();
    parent.characteristics().mitosisPoints()->SetValue(0);
    ASSERT_TRUE(StepUntil([] { return quimbles().GetActiveCount() == 2; }));
    EXPECT_TRUE(parent.isInPool());
    EXPECT_EQ(quimbles().numQuimblesPlayingReproduceAnim(), 0);

    while (!quimbles().IsAtPopulationCapacity())
        SpawnWaitingQuimble(kNearby);
    Quimble& last = *quimbles().GetFirstActiveQuimble();
    last.ChangeToState(ActionNamed("Reproduction"));
    EXPECT_TRUE(last.IsInState(Quimble::STATE_IDLE));
    EXPECT_EQ(TimesDone(last, Category::Reproduction), 1);
}

// Covers two ways of breaking off a split: changing to another state and being deleted. The
// counter must drop for both at once, before any step. Five seconds later only the leaver is
// active, so neither split produced offspring after all.
TEST_F(ActivityTest, ASplitThatIsBrokenOffNoLongerCountsAgainstTheCap) {
    Quimble& leaver = SpawnWaitingQuimble();
    Quimble& deleted = SpawnWaitingQuimble(kNearby);
    leaver.ChangeToState(ActionNamed("Reproduction"));
    deleted.ChangeToState(ActionNamed("Reproduction"));
    ASSERT_TRUE(StepUntil([] { return quimbles().numQuimblesPlayingReproduceAnim() == 2; }));

    leaver.Wait(Math::Infinity, true);
    quimbles().DeleteQuimble(deleted, false);
    EXPECT_EQ(quimbles().numQuimblesPlayingReproduceAnim(), 0);
    StepSeconds(5);
    EXPECT_EQ(quimbles().GetActiveCount(), 1);
}

TEST_F(ActivityTest, EightDancersCircleABonfireAndOneThatLeavesStandsStill) {
    const Ref<WorldInteractable> bonfire = Place("buildings/bonfire");
    std::vector<Ref<Quimble>> dancers;
    // Gives each dancer its own starting place in four rows of two: dancer 0 is offset by (-1, 0,
    // -2) from kNearby and dancer 7 by (-2, 0, 1).
    for (int i = 0; i < 8; ++i)
        dancers.emplace_back(SendTo(*bonfire, kNearby + Vector3(-1 - i % 2, 0, i / 2 - 2)));
    const QuimbleGroupCoordinator& group = *bonfire->activityCoodinator();
    ASSERT_TRUE(StepUntil([&] { return group.CountInStatus(QuimbleGroupCoordinatorStatus::Ready) == 8; }));

    StepSeconds(1);
    const Vector3 before = dancers[0]->transform().position();
    StepSeconds(4);
    EXPECT_GT(Vector3::Distance(dancers[0]->transform().position(), before), 1);
    // Together with the distance covered above, this shows a circle of radius 2 around the group's
    // centre, and not just any movement.
    for (const Ref<Quimble>& dancer : dancers)
        EXPECT_NEAR(Vector3::Distance(dancer->transform().position(), group.bounds().center), 2, 0.3);

    // The group fills up anew, which starts everybody's dance again.
    dancers[1]->ForceExitState();
    ASSERT_TRUE(dancers[1]->TryInteractWith(*bonfire, -1));
    dancers[1]->ChangeToState(*bonfire->interactionState());
    ASSERT_TRUE(StepUntil([&] { return HasArrived(*dancers[1]); }));
    // The position is read right after the dancer leaves and compared when the group is over, so
    // any movement that the dance still imposed would show. The leaver gets no credit for the
    // dance, while one that stayed gets exactly one.
    dancers[0]->Wait(Math::Infinity, true);
    const Vector3 left = dancers[0]->transform().position();
    ASSERT_TRUE(StepUntil([&] { return !group.IsClaimedByAny(); }));
    EXPECT_EQ(dancers[0]->transform().position(), left);
    EXPECT_EQ(TimesDone(*dancers[0], Category::Dancing), 0);
    EXPECT_EQ(TimesDone(*dancers[2], Category::Dancing), 1);
}

TEST_F(ActivityTest, EveryHostedGroupRunsToItsEnd) {
    // The groups have 2, 3 and 6 members, 11 in all, which is more than the 8 that SetUp allows.
    // Each group is therefore deleted before the next is gathered. Only the first entry spells out
    // std::pair, and the others take their type from it.
    for (const auto& [name, guests] : {std::pair{"Socialize", 1}, {"GroupSing", 2}, {"Murmuration", 5}}) {
        QuimbleBaseAction& action = ActionNamed(name);
        const std::vector<Ref<Quimble>> group = Gather(action, guests);
        const auto isOver = [&](const Ref<Quimble>& member) { return !member->IsInState(action.stateId()); };
        ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(group, isOver); })) << name;
        EXPECT_FALSE(group.front()->activityCoodinator()) << name;
        EXPECT_EQ(TimesDone(*group.front(), action.activityRecordCategory), 1) << name;
        for (const Ref<Quimble>& member : group)
            quimbles().DeleteQuimble(*member, false);
    }
}

TEST_F(ActivityTest, AChatWithoutAnyKnownAnimationStillEnds) {
    auto& chat = static_cast<QuimbleSocializeAction&>(ActionNamed("Socialize"));
    // The list is replaced in the very action that Gather is given next, so it has to happen
    // before the chat begins.
    chat.animationList = {"Missing"};
    const Ref<Quimble> host = Gather(chat, 1).front();
    EXPECT_TRUE(StepUntil([&] { return TimesDone(*host, Category::Socializing) == 1; }));
}

// No state is forced here: the creature must choose everything itself. Being in "factory" and then
// no longer carrying shows that a load was delivered, and the mine must have been given back by
// then.
TEST_F(ActivityTest, LeftToThemselvesCreaturesMineHaulAndKeepClean) {
    const Ref<WorldInteractable> mine = Place("buildings/mine", {-4, 0, -3});
    Place("buildings/factory", {2.5F, 0, -2.5F});
    Place("buildings/bath", {2, 0, 3});
    Quimble& quimble = SpawnQuimble(kNearby);
    quimble.characteristics().cleanPoints()->SetValue(55);

    ASSERT_TRUE(StepUntil([&] { return TimesDone(quimble, Category::Bathing) == 1; }, 60));
    ASSERT_TRUE(StepUntil([&] { return quimble.IsInState("factory"); }, 60));
    EXPECT_TRUE(StepUntil([&] { return !quimble.characteristics().isCarrying; }));
    EXPECT_FALSE(mine->activityCoodinator()->IsClaimedByAny());
}

// The configured swarm needs 3 creatures, so an attempt with 2 starts nothing and the third makes
// it possible. When the host leaves, the guests are released within one step. Another attempt
// straight afterwards must start nothing, as the configured cooldown is 60.
TEST_F(ActivityTest, ASwarmGathersOnceAndThenRests) {
    auto& swarms = manager<QuimbleSwarmManager>();
    Quimble& host = SpawnWaitingQuimble();
    SpawnWaitingQuimble(kNearby);
    swarms.TryStartNewInstance();
    EXPECT_EQ(swarms.currentTotalCount(), 0);

    Quimble& guest = SpawnWaitingQuimble(kNearby + Vector3(0, 0, 1));
    swarms.TryStartNewInstance();
    ASSERT_EQ(swarms.currentTotalCount(), 1);
    EXPECT_EQ(host.activityCoodinator()->GetMemberCount(), 3);
    EXPECT_EQ(host.activityCoodinator()->bounds().size(), Vector3(4, 1, 4));

    host.Wait(Math::Infinity, true);
    Step();
    EXPECT_FALSE(guest.interactingWith().IsSet());
    swarms.TryStartNewInstance();
    EXPECT_EQ(swarms.currentTotalCount(), 0);
}

} // namespace

} // namespace Tarn
