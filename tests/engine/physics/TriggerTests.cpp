/*
 * Moves colliders through trigger zones, steps the simulation and compares the enter and exit
 * reports that each watched side receives. Reports gather in a ContactLog until Take hands them
 * over, so every expectation covers what came since the previous Take. Changes to positions,
 * layers or activity are followed by a step before their reports are read. The last test checks a
 * whole crowd against pairs worked out by brute force.
 */
#include "engine/physics/PhysicsFixture.h"

#include <array>
#include <random>
#include <set>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Triggers = PhysicsFixture;

TEST_F(Triggers, TellBothSidesOfATransformsComingAndGoing) {
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    ContactLog& ball = Watch(Place<SphereCollider>("Ball", {0.9F, 0, 0.9F}));
    // Switches off the log, not the collider. The entry and exit expected further down show that a
    // disabled component is still told.
    zone.setEnabled(false);
    Step();
    EXPECT_THAT(zone.Take(), IsEmpty());

    // The ball moves while it stays in the zone, and that must not repeat the entry.
    for (const float x : {0.7F, 0.2F, -0.4F}) {
        ball.transform().setPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(zone.Take(), ElementsAre("enter Ball"));
    ball.transform().setPosition({-2, 0, 0});
    Step(2);
    EXPECT_THAT(zone.Take(), ElementsAre("exit Ball"));
    // This log was not taken before, so it holds the whole visit.
    EXPECT_THAT(ball.Take(), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(Triggers, AreLeftBySwitchingOffButNotByDestruction) {
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    BoxCollider& first = Place("First", {});
    BoxCollider& second = Place("Second", {});
    Step();
    // Both leave the zone before the same step, but only the one that was switched off gets an
    // exit. Switching it on again counts as a new entry.
    first.sceneObject().SetActive(false);
    Destroy(second.sceneObject());
    Step(2);
    first.sceneObject().SetActive(true);
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter First", "enter Second", "exit First", "enter First"));
}

TEST_F(Triggers, IgnoreTheirOwnBodyAndLetOthersFallThrough) {
    BoxCollider& zone = PlaceTrigger("Zone", {});
    // Part stands on the same spot as the zone and becomes its child, so the body added to the
    // zone covers both colliders and their overlap goes unreported.
    Place("Part", {}).transform().SetParent(&zone.transform());
    AddBody(zone).setIsKinematic(true);
    ContactLog& log = Watch(zone);
    Step();
    EXPECT_THAT(log.Take(), IsEmpty());

    // Widened so that it reaches the crate's path at x 2, to the side of the solid Part.
    zone.setSize({5, 1, 1});
    AddBody(Place("Crate", {2, 2, 0}));
    StepSeconds(1.5);
    // The exit shows that the crate fell out of the zone again and was not held up by it.
    EXPECT_THAT(log.Take(), ElementsAre("enter Crate", "exit Crate"));
}

TEST_F(Triggers, FollowLayersAndTheMatrix) {
    // The settings exempt the UI layer from Default. The guest on layer 5 is the one that must go
    // unnoticed by the zone.
    Testing::AddContent({{"Physics", R"({ "type": "PhysicsSettings",
                                          "exemptions": [{ "layers": ["UI"], "ignore": ["Default"] }] })"}});
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    SceneObject& guest = Place("Guest", {}).sceneObject();
    guest.setLayer(5);
    Step();
    EXPECT_THAT(zone.Take(), IsEmpty());
    // The guest has not moved: a change of layer alone starts the contact at the next step, and a
    // change of the matrix below ends it.
    guest.setLayer(3);
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Guest"));
    Physics::SetLayersCollide(3, 0, false);
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("exit Guest"));
}

TEST_F(Triggers, SurviveHandlersThatDestroyOrThrow) {
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    const Ref<SceneObject> victim = Place("Victim", {}).sceneObject();
    Place("Witness", {});
    // Runs for both entries. The first call destroys Victim in the middle of the reports, and the
    // second finds it already gone. Each then tries to step the simulation from within a step,
    // which is refused.
    zone.onReport = [victim] {
        DestroyNow(victim);
        Physics::Simulate(0.02F);
    };
    Step(2);
    // Witness must still be told of after the failed handler, and Victim's destruction brings no
    // exit in the second step.
    EXPECT_THAT(zone.Take(), ElementsAre("enter Victim", "enter Witness"));
    // One error for each of the two reports.
    Testing::ExpectError("cannot be stepped", 2);
}

/// A crowd of balls on three layers that move, meet on the same spot and switch off, against the pairs worked out one
/// by one. Each change is told once: exits, then entries, each pair by the age of the two and to the older first.
TEST_F(Triggers, KeepUpWithACrowdThatMovesAndStandsOnTheSameSpot) {
    constexpr int kCount = 40;
    constexpr std::array kLayers{0, 3, 5};
    // This leaves the pairs of layers 0-0, 0-3, 3-5 and 5-5 able to meet.
    Physics::SetLayersCollide(5, 0, false);
    Physics::SetLayersCollide(3, 3, false);
    std::mt19937 random(11);
    // Spots lie on a 9 by 9 grid, 0.25 apart. Balls of radius 0.3 meet below 0.6: two steps along
    // and one across give 0.559, two and two give 0.707. No distance comes near the limit, so
    // rounding cannot decide a case.
    const auto anySpot = [&random] {
        const auto step = [&random] { return static_cast<float>(random() % 9) * 0.25F; };
        return Vector3(step(), 0, step());
    };
    std::vector<SphereCollider*> balls;
    std::vector<std::string> journal;
    for (int i = 0; i < kCount; ++i) {
        SphereCollider& ball = Place<SphereCollider>(Format("B{0}", i), anySpot());
        ball.setRadius(0.3F);
        ball.setIsTrigger(i % 2 == 0);
        ball.sceneObject().setLayer(kLayers[i % kLayers.size()]);
        ContactLog& log = Watch(ball);
        // Each report is moved to the shared journal at once, since separate logs could not show
        // the order between different balls.
        log.onReport = [&journal, &log, name = ball.name()] { journal.push_back(name + ": " + log.Take().at(0)); };
        balls.push_back(&ball);
    }
    // An index is also an age, as the balls are placed in order. With a below b, the sorted set
    // yields the pairs in the order in which reports are due.
    const auto meetings = [&balls] {
        std::set<std::pair<int, int>> found;
        for (int a = 0; a < kCount; ++a) {
            for (int b = a + 1; b < kCount; ++b) {
                const bool isEligible =
                    balls[a]->enabled() && balls[b]->enabled() && (balls[a]->isTrigger() || balls[b]->isTrigger()) &&
                    Physics::LayersCollide(balls[a]->sceneObject().layer(), balls[b]->sceneObject().layer());
                if (isEligible && balls[a]->shape().PenetrationInto(balls[b]->shape()))
                    found.emplace(a, b);
            }
        }
        return found;
    };
    // The pair (2, 7) gives "B2: exit B7" and then "B7: exit B2".
    const auto tell = [&balls](const std::set<std::pair<int, int>>& pairs, const std::string& what) {
        std::vector<std::string> told;
        for (const auto& [older, younger] : pairs) {
            told.push_back(balls[older]->name() + ": " + what + " " + balls[younger]->name());
            told.push_back(balls[younger]->name() + ": " + what + " " + balls[older]->name());
        }
        return told;
    };

    // Empty at first, so the first round expects nothing but entries.
    std::set<std::pair<int, int>> before;
    for (int round = 0; round < 30; ++round) {
        for (SphereCollider* ball : balls) {
            if (random() % 3 == 0)
                ball->transform().setPosition(anySpot());
        }
        SphereCollider& toggled = *balls[random() % kCount];
        toggled.setEnabled(!toggled.enabled());
        Step();

        const std::set<std::pair<int, int>> now = meetings();
        std::set<std::pair<int, int>> exits;
        std::set<std::pair<int, int>> entries;
        // set_difference needs sorted input, which the sets provide. Pairs that were there before
        // and are not now have ended; the reverse have begun.
        std::ranges::set_difference(before, now, std::inserter(exits, exits.end()));
        std::ranges::set_difference(now, before, std::inserter(entries, entries.end()));
        std::vector<std::string> expected = tell(exits, "exit");
        std::ranges::copy(tell(entries, "enter"), std::back_inserter(expected));
        // The exchange also empties the journal for the next round.
        ASSERT_EQ(std::exchange(journal, {}), expected) << "in round " << round;
        before = now;
    }
    // A sparse crowd would let the comparisons pass with little to compare.
    EXPECT_GT(before.size(), 20U) << "The crowd should be dense.";
}

} // namespace
} // namespace Engine
