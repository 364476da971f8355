#include "engine/physics/PhysicsFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Triggers = PhysicsFixture;

TEST_F(Triggers, TellBothSidesOfATransformsComingAndGoing) {
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    ContactLog& ball = Watch(Place<SphereCollider>("Ball", {0.9F, 0, 0.9F}));
    zone.setEnabled(false);
    Step();
    EXPECT_THAT(zone.Take(), IsEmpty());

    for (const float x : {0.7F, 0.2F, -0.4F}) {
        ball.transform().setPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(zone.Take(), ElementsAre("enter Ball"));
    ball.transform().setPosition({-2, 0, 0});
    Step(2);
    EXPECT_THAT(zone.Take(), ElementsAre("exit Ball"));
    EXPECT_THAT(ball.Take(), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(Triggers, AreLeftBySwitchingOffButNotByDestruction) {
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    BoxCollider& first = Place("First", {});
    BoxCollider& second = Place("Second", {});
    Step();
    first.sceneObject().SetActive(false);
    Destroy(second.sceneObject());
    Step(2);
    first.sceneObject().SetActive(true);
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter First", "enter Second", "exit First", "enter First"));
}

TEST_F(Triggers, IgnoreTheirOwnBodyAndLetOthersFallThrough) {
    BoxCollider& zone = PlaceTrigger("Zone", {});
    Place("Part", {}).transform().SetParent(&zone.transform());
    AddBody(zone).setIsKinematic(true);
    ContactLog& log = Watch(zone);
    Step();
    EXPECT_THAT(log.Take(), IsEmpty());

    zone.setSize({5, 1, 1});
    AddBody(Place("Crate", {2, 2, 0}));
    StepSeconds(1.5);
    EXPECT_THAT(log.Take(), ElementsAre("enter Crate", "exit Crate"));
}

TEST_F(Triggers, FollowLayersAndTheMatrix) {
    Testing::AddContent({{"Physics", R"({ "type": "PhysicsSettings",
                                          "exemptions": [{ "layers": ["UI"], "ignore": ["Default"] }] })"}});
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    SceneObject& guest = Place("Guest", {}).sceneObject();
    guest.setLayer(5);
    Step();
    EXPECT_THAT(zone.Take(), IsEmpty());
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
    zone.onReport = [victim] {
        DestroyNow(victim);
        Physics::Simulate(0.02F);
    };
    Step(2);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Victim", "enter Witness"));
    Testing::ExpectError("cannot be stepped", 2);
}

} // namespace
} // namespace Engine
