/*
 * Asks the physics world questions with rays, spheres and boxes, often along one ray from the
 * origin towards +x, so that a hit's distance is the x of the face it meets. Colliders are placed,
 * moved or removed and queried at once, with no simulation step between. The batch does need a
 * step, as it takes its picture of the world when scheduled and gives the results later.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/RaycastBatch.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Queries = PhysicsFixture;

const Ray kAlongX({0, 0, 0}, Vector3::right);

std::string NameHitAlongX(QueryFilter filter = {}) {
    const std::optional<RaycastHit> hit = Physics::Raycast(kAlongX, 100, filter);
    return hit ? hit->collider->name() : "nothing";
}

TEST_F(Queries, SeeEveryChangeWithoutAStep) {
    SceneObject& cart = Spawn(R"({ "name": "Cart", "position": [5, 0, 0], "scale": [2, 2, 2],
        "components": [{ "type": "Rigidbody", "isKinematic": true }],
        "children": [{ "name": "Load", "components": [{ "type": "BoxCollider", "center": [1, 0, 0] }] }] })");
    BoxCollider& load = *cart.GetComponentInChildren<BoxCollider>();
    // The parent's scale of 2 gives the centre 5 + 2 * 1 = 7 and the size 2 * 1 = 2, so the near
    // face is at 6.
    EXPECT_EQ(load.bounds(), Bounds({7, 0, 0}, {2, 2, 2}));
    const RaycastHit hit = Physics::Raycast(kAlongX).value();
    EXPECT_EQ(hit, (RaycastHit{load, {6, 0, 0}, Vector3::left, 6}));
    // The body is on the cart, so the hit gives the cart's transform and not that of the child
    // with the collider.
    EXPECT_EQ(hit.transform(), &cart.transform());

    cart.transform().setPosition({10, 0, 0});
    EXPECT_EQ(Physics::Raycast(kAlongX).value().distance, 11);
    // The centre is now at 12 and the width is 3 * 2 = 6, so the near face comes to 12 - 3 = 9.
    load.setSize({3, 1, 1});
    EXPECT_EQ(Physics::Raycast(kAlongX).value().distance, 9);
    load.runtimeType().FindMember("size")->Set(load, Value(Vector3(2, 1, 1)));
    EXPECT_EQ(Physics::Raycast(kAlongX).value().distance, 10) << "a write by name, as a clip makes it";
    load.setEnabled(false);
    EXPECT_EQ(NameHitAlongX(), "nothing");
    EXPECT_FALSE(load.Raycast(kAlongX, 100));
    load.setEnabled(true);
    EXPECT_EQ(NameHitAlongX(), "Load");
    DestroyNow(cart);
    EXPECT_EQ(NameHitAlongX(), "nothing");
}

TEST_F(Queries, FilterByLayerAndTrigger) {
    Place("Hidden", {2, 0, 0}).sceneObject().setLayer(2);
    PlaceTrigger("Zone", {4, 0, 0});
    BoxCollider& wall = Place("Wall", {6, 0, 0});
    // Without a filter triggers count but layer 2 does not, though its box is nearer.
    EXPECT_EQ(NameHitAlongX(), "Zone");
    EXPECT_EQ(NameHitAlongX({LayerMask::Everything()}), "Hidden");
    EXPECT_EQ(NameHitAlongX({.triggers = TriggerQuery::Ignore}), "Wall");
    wall.sceneObject().setLayer(9);
    EXPECT_EQ(NameHitAlongX({LayerMask::Of(9)}), "Wall");
    EXPECT_EQ(wall.Raycast(kAlongX, 100).value().distance, 5.5F);
}

TEST_F(Queries, ABufferGetsTheNearestHitsInOrder) {
    for (const int x : {8, 2, 10, 6, 4})
        Place<SphereCollider>("Ball", {x, 0, 0});
    std::array<RaycastHit, 3> hits;
    ASSERT_EQ(Physics::RaycastAll(kAlongX, hits), 3);
    EXPECT_THAT((std::array{hits[0].distance, hits[1].distance, hits[2].distance}), ElementsAre(1.5F, 3.5F, 5.5F));
    // The hits at 1.5 and 3.5 are within 4; the next one, at 5.5, is not.
    EXPECT_EQ(Physics::RaycastAll(kAlongX, hits, 4), 2);
    EXPECT_EQ(Physics::RaycastAll(kAlongX, {}), 0);
}

TEST_F(Queries, OverlapsListEachColliderOldestFirst) {
    BoxCollider& gone = Place("Gone", {});
    BoxCollider& box = Place("Item", {1, 0, 1});
    SphereCollider& sphere = box.sceneObject().AddComponent<SphereCollider>();
    DestroyNow(gone.sceneObject());
    // The box's nearest edge is 0.71 from the origin and the sphere's surface 0.91, so a radius of
    // 1 takes both and 0.8 only the box.
    EXPECT_THAT(Physics::OverlapSphere({}, 1), ElementsAre(&box, &sphere));
    EXPECT_THAT(Physics::OverlapSphere({}, 0.8F), ElementsAre(&box));
    EXPECT_THAT(Physics::OverlapBox({}, Vector3::one / 2), IsEmpty());
    // Turned by 45 degrees, the long half of 0.8 points straight at the box's edge, which is 0.71
    // away.
    EXPECT_THAT(Physics::OverlapBox({}, {0.1F, 1, 0.8F}, Quaternion::Euler(0, 45, 0)), ElementsAre(&box));
}

TEST_F(Queries, ABatchSeesTheWorldAsItWasWhenScheduled) {
    BoxCollider& wall = Place("Wall", {3, 0, 0});
    Place("Behind", {6, 0, 0});
    RaycastBatch batch(2);
    EXPECT_TRUE(batch.isDone());
    batch.commands()[0] = {kAlongX};
    batch.commands()[1] = {kAlongX, 1};
    batch.Schedule();
    wall.transform().setPosition({0, 9, 0});
    EXPECT_FALSE(batch.isDone());
    Step();
    ASSERT_TRUE(batch.isDone());
    EXPECT_EQ(batch.results()[0].collider, &wall);
    EXPECT_FALSE(batch.results()[1].collider);

    // This batch is destroyed right after it is scheduled, and the step has to cope with that.
    RaycastBatch(8).Schedule();
    Step();
}

TEST_F(Queries, AFlatColliderHasBoundsOnly) {
    const SceneObject& sign = Spawn(R"({ "position": [3, 0, 0], "scale": [2, 1, 1],
        "components": [{ "type": "Collider2D", "offset": [1, 0], "size": [1, 4] }] })");
    EXPECT_EQ(sign.GetComponent<Collider2D>()->bounds(), Bounds({5, 0, 0}, {2, 4, 0}));
    EXPECT_EQ(NameHitAlongX(), "nothing");
}

} // namespace
} // namespace Engine
