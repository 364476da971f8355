/*
 * Drops, pushes and throws bodies and compares their motion with values worked out by hand from a
 * step of 0.02 seconds and a gravity of 9.81. Contacts are read from logs that Take empties, so a
 * list holds what came since the last look. Tests about rest and waking first let the bodies
 * settle and then change the scene around them.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/PhysicsFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bodies : public PhysicsFixture {
protected:
    static float HeightOf(const Component& component) { return component.transform().position().y; }

    /// The rule by which the game ends a fall.
    static bool Lands(const Rigidbody& body, const ContactLog& log, double seconds) {
        // A body also has no speed before it starts to fall, so a contact must have been logged as
        // well.
        return StepUntil([&] { return log.lastCollision.collider && Math::Abs(body.velocity().y) < 0.001F; }, seconds);
    }
};

TEST_F(Bodies, ComeToRestOnTheSurfaceAndReportItOnce) {
    ContactLog& ground = Watch(PlaceGround());
    for (const bool isFrozen : {false, true}) {
        for (const Type* kind : {&TypeOf<BoxCollider>(), &TypeOf<SphereCollider>(), &TypeOf<CapsuleCollider>()}) {
            SCOPED_TRACE(Format("{0}, frozen: {1}", *kind, isFrozen));
            SceneObject& item = Spawn(R"({ "name": "Item", "position": [31.5, 2, -17.5], "scale": [0.6, 0.6, 0.6] })");
            auto& collider = static_cast<Collider&>(item.AddComponent(*kind));
            // The scale applies to the centre too: the box spans 2.3 to 2.9 in height and falls
            // 2.3 units, which takes about 0.7 seconds.
            collider.setCenter({0, 1, 0});
            Rigidbody& body = AddBody(collider);
            body.setFreezeRotation(isFrozen);
            ContactLog& log = Watch(body);

            ASSERT_TRUE(Lands(body, log, 1));
            EXPECT_NEAR(collider.bounds().min().y, 0, 0.015F);
            StepSeconds(3);
            EXPECT_LT(Math::Abs(body.velocity().y), 0.001F);
            EXPECT_THAT(log.Take(), ElementsAre("hit Ground"));
            EXPECT_THAT(ground.Take(), ElementsAre("hit Item(Clone)"));
            EXPECT_GT(log.lastCollision.normal.y, 0.99F);
            DestroyNow(item);
        }
    }
}

TEST_F(Bodies, HitTheGroundAnewAfterBeingKinematic) {
    PlaceGround();
    Rigidbody& body = AddBody(Place("Crate", {0, 1, 0}));
    ContactLog& log = Watch(body);
    ASSERT_TRUE(Lands(body, log, 1));
    // Turning kinematic on and off drops the contact, so the crate reports the ground a second
    // time without having left it.
    body.setIsKinematic(true);
    body.setIsKinematic(false);
    Step(5);
    EXPECT_THAT(log.Take(), ElementsAre("hit Ground", "hit Ground"));

    body.setIsKinematic(true);
    body.transform().setPosition({0, 3, 0});
    body.setVelocity(Vector3::up);
    Step(10);
    EXPECT_EQ(HeightOf(body), 3);
    EXPECT_EQ(body.velocity(), Vector3::zero);
}

TEST_F(Bodies, TakeTheFourForceModes) {
    // What 10 does to a mass of 2 in a step of 0.02 seconds: 10 / 2 * 0.02 = 0.1, 10 / 2 = 5, 10
    // itself, and 10 * 0.02 = 0.2.
    const std::pair<int, float> speeds[] = {{0, 0.1F}, {1, 5}, {2, 10}, {5, 0.2F}};
    for (const auto& [mode, speed] : speeds) {
        auto& body = SpawnComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setMass(2);
        body.AddForce({10, 0, 0}, static_cast<ForceMode>(mode));
        Step(3);
        EXPECT_NEAR(body.velocity().x, speed, 1e-4F) << mode;
        // The push acts in the first step only, and the speed it gives counts for all three, hence
        // 3 * 0.02 = 0.06.
        EXPECT_NEAR(body.transform().position().x, speed * 0.06F, 1e-4F) << mode;
    }
    SpawnComponent<Rigidbody>().setVelocity({Math::Infinity, 0, 0});
    Testing::ExpectError("cannot take");
}

TEST_F(Bodies, SlideAndBounceByTheirMaterials) {
    Testing::AddContent(
        {{"Ice", R"({ "type": "PhysicsMaterial", "friction": 0, "frictionCombine": "Minimum" })"},
         {"Rubber", R"({ "type": "PhysicsMaterial", "bounciness": 0.6, "bounceCombine": "Maximum" })"}});
    PlaceGround();
    const auto make = [](std::string_view material, Vector3 position, Vector3 velocity) -> Rigidbody& {
        auto& collider = Place<SphereCollider>("Item", position);
        collider.setSharedMaterial(Assets::Load<PhysicsMaterial>(material));
        Rigidbody& body = AddBody(collider);
        body.setFreezeRotation(true);
        body.setVelocity(velocity);
        return body;
    };
    const Rigidbody& plain = make("None", {0, 0.5F, 0}, {3, 0, 0});
    const Rigidbody& icy = make("Ice", {0, 0.5F, 5}, {3, 0, 0});
    const Rigidbody& rubber = make("Rubber", {0, 0.6F, 10}, {0, -5, 0});
    const ContactLog& log = Watch(rubber);
    Step(3);
    // The ball meets the ground at about 5.2 and leaves with 0.6 of that, 3.1, from which gravity
    // takes about 0.2 a step.
    EXPECT_NEAR(rubber.velocity().y, 2.8F, 0.4F);
    EXPECT_TRUE(Lands(rubber, log, 2));
    // The braking distance is v * v / (2 * friction * g), here 9 / 11.77 = 0.76 with a friction of
    // 0.6.
    EXPECT_NEAR(plain.transform().position().x, 3 * 3 / (2 * 0.6F * 9.81F), 0.1F);
    EXPECT_NEAR(icy.velocity().x, 3, 0.05F);
    EXPECT_EQ(plain.transform().rotation(), Quaternion::identity);
}

TEST_F(Bodies, DoNotPassThroughAThinWall) {
    Place("Wall", {3, 0, 0}).setSize({0.1F, 9, 9});
    auto& pebble = Place<SphereCollider>("Pebble", {});
    pebble.setRadius(0.1F);
    // The pebble covers 0.3 in a step, three times the thickness of the wall, and would be at 6
    // after 0.4 seconds if nothing stopped it.
    AddBody(pebble).setVelocity({15, 0, 0});
    StepSeconds(0.4);
    EXPECT_LT(pebble.transform().position().x, 3);
}

TEST_F(Bodies, WakeWhenTheirSupportGoesOrTheyAreMoved) {
    PlaceGround();
    BoxCollider& moved = Place("Moved", {0, 0.5F, 0});
    BoxCollider& removed = Place("Removed", {5, 0.5F, 0});
    const Rigidbody* bodies[] = {&AddBody(Place("A", {0, 1.5F, 0})), &AddBody(Place("B", {5, 1.5F, 0})),
                                 &AddBody(Place("C", {10, 0.5F, 0}))};
    StepSeconds(3);
    EXPECT_NEAR(HeightOf(*bodies[0]), 1.5F, 0.01F);
    // A and B lose the boxes under them and C is put at a height of 2; each must fall until its
    // centre is at 0.5, on the ground.
    moved.transform().setPosition({0, 0.5F, 20});
    Destroy(removed.sceneObject());
    bodies[2]->transform().setPosition({20, 2, 0});
    StepSeconds(1);
    for (const Rigidbody* body : bodies)
        EXPECT_NEAR(HeightOf(*body), 0.5F, 0.01F) << body->name();
    EXPECT_NEAR(bodies[2]->transform().position().x, 20, 0.05F);
}

TEST_F(Bodies, AreHitByWhatIsPutAgainstThemWhileTheySleep) {
    PlaceGround();
    BoxCollider& wall = Place("Wall", {5, 0.5F, 0});
    Rigidbody& pusher = AddBody(Place("Pusher", {15, 0.5F, 0}));
    pusher.setIsKinematic(true);
    ContactLog* logs[2];
    for (int i = 0; i < 2; ++i) {
        logs[i] = &Watch(AddBody(Place("Crate", {10.0F * i, 0.5F, 0})));
        // A log that is switched off still gets its reports, as the lists below show.
        logs[i]->setEnabled(false);
    }
    StepSeconds(3);
    // The wall now spans 0.45 to 1.45 and so overlaps the crate, which ends at 0.5, by 0.05. The
    // pusher does the same to the other crate.
    wall.transform().setPosition({0.95F, 0.5F, 0});
    pusher.transform().setPosition({10.95F, 0.5F, 0});
    Step(2);
    EXPECT_THAT(logs[0]->Take(), ElementsAre("hit Ground", "hit Wall"));
    EXPECT_THAT(logs[1]->Take(), ElementsAre("hit Ground", "hit Pusher"));
}

TEST_F(Bodies, AreMadeOfTheirChildrenEachWithItsLayer) {
    PlaceGround().sceneObject().setLayer(6);
    Physics::SetLayersCollide(6, 12, false);
    SceneObject& item = Spawn(R"({ "name": "Item", "position": [0, 3, 0],
        "components": [{ "type": "Rigidbody", "freezeRotation": true }],
        "children": [{ "name": "Tail", "position": [0, -1, 0], "components": [{ "type": "BoxCollider" }] },
                     { "name": "Head", "components": [{ "type": "SphereCollider" }] }] })");
    item.transform().Find("Tail")->sceneObject().setLayer(12);
    ContactLog& ground = Watch(SceneObject::Find("Ground")->transform());
    ContactLog& log = Watch(item.transform());
    ASSERT_TRUE(Lands(*item.GetComponent<Rigidbody>(), log, 1));
    // The tail would hold the body up at 1.5, but its layer passes through the ground, so the
    // head's radius of 0.5 decides.
    EXPECT_NEAR(HeightOf(log), 0.5F, 0.015F);
    EXPECT_THAT(ground.Take(), ElementsAre("hit Head"));
    EXPECT_EQ(ground.lastCollision.sceneObject, &item);
}

TEST_F(Bodies, ArePushedByAKinematicMove) {
    Rigidbody& pusher = AddBody(Place("Pusher", {}));
    pusher.setIsKinematic(true);
    Rigidbody& crate = AddBody(Place("Crate", {1.1F, 0, 0}));
    crate.setUseGravity(false);
    ContactLog& log = Watch(pusher);
    for (int i = 1; i <= 5; ++i) {
        // Moving 0.04 in a step of 0.02 seconds is a speed of 2, which the crate takes on. The gap
        // of 0.1 between the two closes in the third step.
        pusher.MovePosition({0.04F * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.2F, 1e-5F);
    EXPECT_NEAR(crate.velocity().x, 2, 0.1F);
    EXPECT_THAT(log.Take(), ElementsAre("hit Crate"));
}

TEST_F(Bodies, WaitForScriptsWhenTheSimulationIsPaused) {
    Physics::setSimulationMode(SimulationMode::Script);
    ContactLog& zone = Watch(PlaceTrigger("Zone", {}));
    const Rigidbody& body = AddBody(Place("Crate", {}));
    Step(5);
    EXPECT_EQ(HeightOf(body), 0);
    EXPECT_THAT(zone.Take(), IsEmpty());
    // The engine's own steps left the body alone; this one call simulates 0.1 seconds, which gives
    // a speed of 9.81 * 0.1 = 0.981, and reports the trigger.
    Physics::Simulate(0.1F);
    EXPECT_NEAR(body.velocity().y, -0.981F, 1e-4F);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Crate"));
}

} // namespace
} // namespace Engine
