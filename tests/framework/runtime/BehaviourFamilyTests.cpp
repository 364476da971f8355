#include "Probes.h"
#include "engine/physics/Collider.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/BWCulledBehaviour.h"
#include "framework/runtime/BWSingletonBehaviour.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Singleton = FrameworkTest;
using Culling = FrameworkTest;

class Sky : public BWSingletonBehaviour<Sky> {
    REFLECTED(Sky, BWSingletonBehaviour<Sky>);
    void InitializeInternal() override { hookCalls.push_back(name() + ".Initialize"); }
    void DestroyInternal() override { hookCalls.push_back(name() + ".Destroy"); }
};
DESCRIBE(Sky) {}

TEST_F(Singleton, IsMadeOnDemandAndDestroysItsDuplicates) {
    EXPECT_FALSE(Sky::doesInstanceExist());
    const Ref<Sky> sky = Sky::instance();
    EXPECT_EQ(sky->sceneObject().scene(), Scenes::keepAlive());

    const Ref<Sky> duplicate = SpawnComponent<Sky>("Second");
    ExpectError("A singleton of type BrindleTools.Sky already exists.");
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Sky::instance(), sky);
    EXPECT_EQ(StepAndTakeCalls(), "SkySingleton.Initialize Second.Destroy");

    Sky::ResetInstance();
    EXPECT_EQ(TakeCalls(), "SkySingleton.Destroy SkySingleton.Initialize");
    Shutdown();
    EXPECT_FALSE(Sky::instance());
}

TEST_F(Singleton, ASecondGameDestroysItself) {
    const Ref<Game> first = Game::instance();
    EXPECT_FALSE(Ref<Game>(SpawnComponent<Game>("Second")));
    ExpectError("Cannot have multiple instances of the Game class! Found on object Second in scene Test.");
    EXPECT_EQ(Game::instance(), first);
}

TEST_F(Culling, ByVisibilityIsOnWhileAnyRendererIsSeen) {
    SceneObject& object = Spawn(R"({ "name": "Tree",
        "components": [ { "type": "UpdateProbe" }, { "type": "BWCulledBehaviour", "_includeChildren": true,
                          "_forwardCulling": true, "_trackedBehaviours": [ null, ".:UpdateProbe" ] } ],
        "children": [ { "name": "Leaves", "components": [ { "type": "SpriteRenderer" } ] } ] })");
    auto& culled = *object.GetComponent<BWCulledBehaviour>();
    IVisibilityListener& own = culled;
    IVisibilityListener& child = *object.GetComponentInChildren<VisibilityMessageForwarder>();
    const UpdateProbe& tracked = *object.GetComponent<UpdateProbe>();
    EXPECT_FALSE(culled.enabled() || tracked.enabled());

    child.OnBecameVisible();
    own.OnBecameVisible();
    child.OnBecameInvisible();
    EXPECT_TRUE(culled.enabled() && tracked.enabled());

    culled.setCullOverride(true);
    own.OnBecameInvisible();
    EXPECT_TRUE(culled.enabled());
    culled.setCullOverride(false);
    own.OnBecameInvisible();
    EXPECT_FALSE(culled.enabled() || tracked.enabled());
}

TEST_F(Culling, ByTriggerGoesOffWhenTheLastVisitorLeavesAndOnWhenOneReturns) {
    const auto& culled = *Spawn(R"({ "name": "Pond",
        "components": [ { "type": "BWCulledBehaviour", "_cullingType": "Trigger", "_includeChildren": true } ],
        "children": [ { "name": "Edge", "components": [ { "type": "BoxCollider", "isTrigger": true } ] } ] })")
                              .GetComponent<BWCulledBehaviour>();
    constexpr std::string_view kVisitor = R"({ "name": "Visitor",
        "components": [ { "type": "SphereCollider" }, { "type": "Rigidbody", "isKinematic": true } ] })";
    Transform& first = Spawn(kVisitor).transform();
    Transform& second = Spawn(kVisitor).transform();
    const auto isOnAfterMoving = [&](Transform& visitor, float x) {
        Step();
        visitor.setPosition({x, 0, 0});
        Step(2);
        return culled.enabled();
    };
    EXPECT_TRUE(isOnAfterMoving(first, 10));
    EXPECT_FALSE(isOnAfterMoving(second, -10));
    EXPECT_TRUE(isOnAfterMoving(first, 0));
}

} // namespace
} // namespace BrindleTools
