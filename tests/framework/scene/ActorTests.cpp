#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/scene/Actor.h"
#include "framework/scene/ActorDirectionController.h"
#include "framework/scene/ActorVolumes.h"
#include "support/framework/TestGame.h"

#include <gmock/gmock.h>

namespace BrindleTools {
namespace {

using namespace Testing;
using State = Actor::ActorNavigationState;

/// Lets a test hand it an exit that no entry came before, as when the volume's conditions refused the entry.
class OpenNormalVolume final : public ActorNormalModifierVolume {
    REFLECTED(OpenNormalVolume, ActorNormalModifierVolume);

public:
    using ActorNormalModifierVolume::OnTriggerExitInternal;
};

DESCRIBE(OpenNormalVolume) {}

/// A running game on an L of floor, 2 wide: along x from 0 to 10 at z 0 to 2, then along z from 2 to 10 at x 8 to
/// 10. Its top is at y 0.
class ActorTest : public GameTest {
protected:
    void SetUp() override {
        AddContent({{"test/Walker.animator", R"({ "states": { "Walk": {}, "Jump": { "behaviours": [
            { "type": "ActorOffMeshState", "_in": false },
            { "type": "ActorSetMovementModeState", "_setRotationMode": true, "_rotationMode": "RootMotion" }] } } })"}});
        Boot();
        BeginGame();
        Spawn(R"({ "components": [{ "type": "NavMeshSurface" }] })");
        Floor({5, -0.5, 1}, {10, 1, 2});
        Floor({9, -0.5, 6}, {2, 1, 8});
    }

    static void Floor(Vector3 center, Vector3 size) {
        Spawn(Format(R"({{ "position": [{}, {}, {}], "components": [{{ "type": "BoxCollider",
            "size": [{}, {}, {}] }}] }})",
                     center.x, center.y, center.z, size.x, size.y, size.z));
    }

    static Actor& Walker(Vector3 at = kStart, std::string_view fields = "") {
        return *Spawn(Format(R"({{ "name": "Walker", "position": [{}, {}, {}], "components": [
            {{ "type": "SphereCollider", "radius": 0.2 }},
            {{ "type": "Actor", "_navMode": "Transform" {} }}] }})",
                             at.x, at.y, at.z, fields))
                    .GetComponent<Actor>();
    }

    static Transform& Marker(Vector3 at) {
        return Spawn(Format(R"({{ "name": "Marker", "position": [{}, {}, {}] }})", at.x, at.y, at.z)).transform();
    }

    /// Whether the mesh lies right under or over the point: the baked mesh stands a little off the floor.
    static bool OnMesh(Vector3 point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 0.3F, NavMeshAreas::kAllAreas) &&
               (hit.position - point).xz().magnitude() < 0.01F;
    }

    static bool HasMoveSpeed(const Actor& actor) {
        return std::ranges::any_of(actor.speedStack(), [](const ValueStackItem& item) { return item.tag == "__move"; });
    }

    static constexpr Vector3 kStart = {1, 0, 1};
    static constexpr Vector3 kEnd = {9, 0, 9};
};

TEST_F(ActorTest, AWalkRoundTheCornerStaysOnTheMeshAndEndsAtItsGoal) {
    Actor& actor = Walker();
    Step();
    ASSERT_TRUE(actor.GoToLocation(kEnd, 2, false, true));
    EXPECT_EQ(actor.navigationState(), State::Navigating);
    EXPECT_TRUE(HasMoveSpeed(actor));

    bool alwaysOnMesh = true;
    const bool arrived = StepUntil([&] {
        alwaysOnMesh = alwaysOnMesh && OnMesh(actor.transform().position());
        return actor.navigationState() == State::Off;
    });
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(alwaysOnMesh);
    // Squared distances are compared with the tolerance of 0.1.
    EXPECT_LT(Vector3::Distance(actor.transform().position(), kEnd), 0.32);
    EXPECT_FALSE(HasMoveSpeed(actor));

    // Nowhere near the mesh there is no way, and nothing changes.
    EXPECT_FALSE(actor.GoToLocation({2, 0, 9}, 1, false, true));
    EXPECT_EQ(actor.navigationState(), State::Off);
}

TEST_F(ActorTest, APathThatMustStayOnScreenEndsAtTheEdgeOrIsDiscarded) {
    // It looks down on the start of the L, and sees x up to no more than 6.
    Camera& camera = *Spawn(R"({ "tag": "MainCamera", "position": [2, 10, 1], "rotation": [90, 0, 0],
        "components": [{ "type": "Camera", "isOrthographic": true, "orthographicSize": 2 }] })")
                          .GetComponent<Camera>();
    const float edge = camera.transform().position().x + camera.HalfExtentsAt(10).x;
    ASSERT_LT(edge, 7);
    Actor& actor = Walker();
    Step();
    ASSERT_TRUE(actor.GoToLocation(kEnd, 1, false, false));
    EXPECT_NEAR(actor.currentDestination().x, edge, 0.3);
    EXPECT_NEAR(actor.currentDestination().z, 1, 1);

    // After the state change, later updates of the path skip the test.
    ASSERT_TRUE(StepUntil([&] { return actor.navigationState() == State::Off; }));
    EXPECT_NEAR(actor.transform().position().x, edge, 0.4);

    actor.TeleportToLocation({9, 0, 6}, Vector3::forward, false);
    EXPECT_FALSE(actor.GoToLocation(kEnd, 1, false, false));
    ExpectError("Path was entirely offscreen. Discarding path.");
    EXPECT_EQ(actor.navigationState(), State::Off);
    // A path that starts off screen and enters it is kept.
    EXPECT_TRUE(actor.GoToLocation(kStart, 1, false, false));
    EXPECT_LT(Vector3::Distance(actor.currentDestination(), kStart), 0.3);
}

TEST_F(ActorTest, UnpausingAlwaysEndsThePauseAndResumesOnlyFromPaused) {
    Actor& actor = Walker();
    Step();
    ASSERT_TRUE(actor.GoToLocation(kEnd, 2, false, true));
    Step(5);
    actor.Pause(true);
    EXPECT_TRUE(actor.isPaused());
    EXPECT_FALSE(HasMoveSpeed(actor));
    // While paused from a move, direct control only records the intent.
    actor.MoveInDirection(Vector3::right);
    EXPECT_EQ(actor.navigationState(), State::Paused);
    actor.Pause(false);
    EXPECT_EQ(actor.navigationState(), State::Navigating);
    EXPECT_FALSE(HasMoveSpeed(actor));

    // A command that leaves the pause does not leave the remembered state behind.
    actor.Pause(true);
    actor.Stop();
    actor.Pause(false);
    EXPECT_EQ(actor.navigationState(), State::Off);
    actor.MoveInDirection(Vector3::right);
    EXPECT_EQ(actor.navigationState(), State::DirectControl);

    // A pause from Off still lets direct control take over.
    actor.Stop();
    actor.Pause(true);
    actor.MoveInDirection(Vector3::right);
    EXPECT_EQ(actor.navigationState(), State::DirectControl);
}

TEST_F(ActorTest, ATeleportPlacesOnTheMeshAndStopsUnlessToldToKeepTheState) {
    Actor& actor = Walker();
    int teleports = 0;
    actor.onTeleported.Add([&] { ++teleports; });
    Step();
    ASSERT_TRUE(actor.GoToLocation(kEnd, 1, false, true));
    actor.TeleportToLocation({5, 1, 1}, Vector3::back, true);
    EXPECT_EQ(actor.navigationState(), State::Navigating);
    EXPECT_NEAR(actor.transform().position().y, 0, 0.2);
    EXPECT_GT(Vector3::Dot(actor.transform().forward(), Vector3::back), 0.99);

    // A zero forward does not turn it.
    actor.TeleportToLocation({6, 0, 1}, Vector3::zero, false);
    EXPECT_EQ(actor.navigationState(), State::Off);
    EXPECT_GT(Vector3::Dot(actor.transform().forward(), Vector3::back), 0.99);

    actor.TeleportToLocation({30, 0, 30}, Vector3::forward, false);
    ExpectError("Teleport position is invalid for Walker(Clone). Move the locator closer to the Nav Mesh.");
    EXPECT_NEAR(actor.transform().position().x, 6, 0.01);
    EXPECT_EQ(teleports, 3);
}

TEST_F(ActorTest, AFollowerStopsInsideItsStopDistanceAndSetsOffBeyondItsStartDistance) {
    Actor& actor = Walker();
    Transform& target = Marker({6, 0, 1});
    Step();
    actor.Follow(target);
    EXPECT_EQ(actor.navigationState(), State::Following);
    ASSERT_TRUE(StepUntil([&] { return actor.navigationState() == State::FollowingPaused; }));
    const float stoppedAt = Vector3::Distance(actor.GetPivotPosition(), target.position());
    EXPECT_LT(stoppedAt, 1.5);
    EXPECT_GT(stoppedAt, 0.5);

    // Within the start distance it waits; beyond it, it sets off again.
    target.setPosition(actor.GetPivotPosition() + Vector3::right * 2.2F);
    Step(10);
    EXPECT_EQ(actor.navigationState(), State::FollowingPaused);
    target.setPosition({9, 0, 5});
    Step();
    EXPECT_EQ(actor.navigationState(), State::Following);
    ASSERT_TRUE(StepUntil([&] { return actor.navigationState() == State::FollowingPaused; }));
    EXPECT_LT(Vector3::Distance(actor.GetPivotPosition(), target.position()), 1.5);

    // A target that is gone ends the follow.
    Destroy(target.sceneObject());
    Step(2);
    EXPECT_EQ(actor.navigationState(), State::Off);
}

TEST_F(ActorTest, ALeaderWaitsForTheLedObjectAndWalksToTheGoalOnceItIsNear) {
    Actor& actor = Walker({2, 0, 1});
    Transform& led = Marker(kStart);
    Transform& destination = Marker(kEnd);
    Step();
    actor.Lead(destination, led);
    EXPECT_EQ(actor.navigationState(), State::Leading);
    EXPECT_EQ(actor.leadConfig().leadPathDistance, Actor::DEFAULT_LEAD_DISTANCE);
    EXPECT_EQ(actor.targetAISpeed(), 0);

    // It walks ahead to the point six along the led object's path, and waits there.
    ASSERT_TRUE(StepUntil([&] { return actor.navigationState() == State::LeadingPaused; }));
    Step(100);
    EXPECT_EQ(actor.navigationState(), State::LeadingPaused);
    EXPECT_NEAR(actor.transform().position().x, 7, 1.6);
    EXPECT_LT(actor.transform().position().z, 2);

    // Up the long side of the L it keeps six ahead too: walking along z is no climb.
    led.setPosition({9, 0, 2.5});
    Step();
    EXPECT_FALSE(actor.isLeadingToNavigationTarget());
    EXPECT_NEAR(actor.currentDestination().z, 8.5, 0.3);

    // Once the goal is within the lead distance of the led object, the actor goes there and stops.
    led.setPosition({9, 0, 5});
    ASSERT_TRUE(StepUntil([&] { return actor.navigationState() == State::Off; }));
    EXPECT_LT(Vector3::Distance(actor.transform().position(), kEnd), 0.32);
}

TEST_F(ActorTest, FollowingSpeedsGrowWithTheDistance) {
    const ActorFollowConfig config = ActorFollowConfig::DefaultConfig(10);
    const std::pair<float, float> table[] = {{4, 2},       {7, 2.25F}, {10, 3},   {12, 3},
                                             {3, 1.6875F}, {2, 0.75F}, {1, 0.75F}};
    for (const auto& [distance, speed] : table)
        EXPECT_FLOAT_EQ(config.CalculateSpeedForDistance(distance), speed) << distance;
    EXPECT_EQ(ActorFollowConfig::DefaultConfig(3).maxDist, 5);
    EXPECT_TRUE(config.ShouldStopMoving(1.4F));
    EXPECT_FALSE(config.ShouldStartMovingSqr(2.4F * 2.4F));
    ActorFollowConfig wide = config;
    wide.surfaceModifier = 2;
    EXPECT_TRUE(wide.ShouldStopMoving(2.9F));
    EXPECT_FALSE(wide.ShouldStartMoving(4.9F));
}

TEST_F(ActorTest, ALeadPathCountsHeightAtMostThreeAndHeightOnlyLinksNotAtAll) {
    const Vector3 corners[] = {{0, 0, 0}, {1, 10, 0}, {1, 11, 0}, {1, 11, 4}};
    // The first segment rises 10 and counts as sqrt(1 + 9); the second only rises, a link.
    const float first = std::sqrt(10.0F);
    EXPECT_EQ(Actor::TraceAlongPath(corners, 4, first + 2), Vector3(1, 11, 2));
    EXPECT_EQ(Actor::TraceAlongPath(corners, 4, 100), Vector3(1, 11, 4));
    EXPECT_EQ(Actor::TraceAlongPath(corners, 0, 1), Vector3::zero);
    // Straight ahead along z over flat ground is walking, whatever its length.
    const Vector3 ahead[] = {{9, 0, 2}, {9, 0, 10}};
    EXPECT_EQ(Actor::TraceAlongPath(ahead, 2, 6), Vector3(9, 0, 8));
}

TEST_F(ActorTest, TheCullingFollowsTheState) {
    SceneObject& object = Spawn(R"({ "position": [1, 0, 1], "components": [{ "type": "Animator" },
        { "type": "Actor", "_navMode": "Transform" }] })");
    Actor& actor = *object.GetComponent<Actor>();
    Animator& animator = *object.GetComponent<Animator>();
    Step();
    EXPECT_EQ(animator.cullingMode(), AnimatorCullingMode::Pause);
    ASSERT_TRUE(actor.GoToLocation(kEnd, 1, false, true));
    EXPECT_EQ(animator.cullingMode(), AnimatorCullingMode::SkipWriting);
    animator.setCullingMode(AnimatorCullingMode::AlwaysAnimate);
    actor.RefreshAnimatorCullingState();
    EXPECT_EQ(animator.cullingMode(), AnimatorCullingMode::SkipWriting);
    actor.Pause(true);
    EXPECT_EQ(animator.cullingMode(), AnimatorCullingMode::Pause);
}

TEST_F(ActorTest, TheSnapVolumeForgetsAnActorDestroyedInsideIt) {
    SceneObject& volume = Spawn(R"({ "position": [5, 0, 1], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "ActorNavMeshSnapModifierVolume", "_boxCollider": "." }] })");
    auto& snap = *volume.GetComponent<ActorNavMeshSnapModifierVolume>();
    Actor& actor = Walker({5, 0, 1});
    Step(3);
    ASSERT_EQ(snap.actors().size(), 1U);
    EXPECT_FALSE(actor.snapToNavMesh());

    // Leaving the box snaps again before the trigger says so: its sphere still touches the box.
    actor.transform().setPosition({6.1F, 0, 1});
    Step();
    EXPECT_TRUE(actor.snapToNavMesh());

    actor.transform().setPosition({5, 0, 1});
    Step(3);
    Destroy(actor.sceneObject());
    Step(3);
    EXPECT_TRUE(snap.actors().empty());
}

TEST_F(ActorTest, TheNormalVolumeOfHighestPriorityWinsAndADestroyedActorLeavesTheLists) {
    const auto volume = [](int priority, std::string_view normal) {
        return Spawn(Format(R"({{ "position": [5, 0, 1], "components": [
            {{ "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] }},
            {{ "type": "ActorNormalModifierVolume", "_priority": {0}, "_normalModifierMode": "Absolute",
               "_absoluteNormal": {1} }}] }})",
                            priority, normal))
            .GetComponent<ActorNormalModifierVolume>();
    };
    ActorNormalModifierVolume* low = volume(1, "[1, 0, 0]");
    ActorNormalModifierVolume* high = volume(5, "[0, 0, 2]");
    Actor& actor = Walker({5, 0, 1});
    Step(3);
    EXPECT_TRUE(actor.hasNormalOverride());
    EXPECT_EQ(actor.normal(), Vector3::forward);

    // Disabling the winner clears the override, and the other sets its own on its next update.
    high->setEnabled(false);
    EXPECT_FALSE(actor.hasNormalOverride());
    Step();
    EXPECT_EQ(actor.normal(), Vector3::right);

    const Ref<Actor> kept(&actor);
    ASSERT_NE(ActorNormalModifierVolume::VolumesHolding(kept), nullptr);
    Destroy(actor.sceneObject());
    Step(2);
    EXPECT_TRUE(low->actors().empty());
    EXPECT_EQ(ActorNormalModifierVolume::VolumesHolding(kept), nullptr);
}

TEST_F(ActorTest, AnExitWithoutAnEntryOnlyClearsTheOverride) {
    auto& volume = *Spawn(R"({ "position": [30, 0, 30], "components": [
        { "type": "BoxCollider", "isTrigger": true }, { "type": "OpenNormalVolume" }] })")
                        .GetComponent<OpenNormalVolume>();
    Actor& actor = Walker();
    Step();
    actor.SetNormalOverride(Vector3::right, Vector3::forward);
    volume.OnTriggerExitInternal(*actor.GetComponent<Collider>());
    EXPECT_FALSE(actor.hasNormalOverride());
    EXPECT_EQ(ActorNormalModifierVolume::VolumesHolding(Ref<Actor>(&actor)), nullptr);
}

TEST_F(ActorTest, AnimatorStatesTakeTheActorOffTheMeshAndChangeItsModes) {
    SceneObject& object = Spawn(R"({ "position": [3, 0.5, 1], "components": [
        { "type": "Animator", "controller": "test/Walker.animator" }, { "type": "Actor", "_navMode": "Transform" }] })");
    Actor& actor = *object.GetComponent<Actor>();
    Animator& animator = *object.GetComponent<Animator>();
    Step();
    actor.SetOffMeshMode(true);
    animator.Play("Jump");
    Step(2);
    // Entering does nothing to the mesh mode here; the modes are plain values, and root motion stays off.
    EXPECT_TRUE(actor.isOffMesh());
    EXPECT_EQ(actor.rotationalNavigationMode(), Actor::ActorNavigationMode::RootMotion);
    EXPECT_FALSE(animator.applyRootMotion());

    animator.Play("Walk");
    Step(2);
    EXPECT_FALSE(actor.isOffMesh());
    // Back on the mesh, where it stood.
    EXPECT_TRUE(OnMesh(actor.transform().position()));
    EXPECT_NEAR(actor.transform().position().x, 3, 0.01);
}

TEST_F(ActorTest, ALinkVolumeWithoutItsLinkSwitchesItselfOff) {
    SceneObject& volume = Spawn(R"({ "components": [{ "type": "BoxCollider", "isTrigger": true },
        { "type": "NavMeshLinkTriggerVolume" }] })");
    // Its warning goes to the behaviour's logger, which passes only errors unless it is told otherwise.
    EXPECT_FALSE(volume.activeSelf());
    // It cannot be without its box.
    EXPECT_TRUE(Spawn(R"({ "components": [{ "type": "NavMeshLinkTriggerVolume" }] })").GetComponent<BoxCollider>());
}

/// A parameter name whose hash is above 0, or one whose hash is not.
std::string NameWithHash(bool positive) {
    std::string name = "turn";
    while ((Animator::Hash(name) > 0) != positive)
        name += '_';
    return name;
}

/// Animators that only hold the parameters the direction controllers write.
class DirectionControllerTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        AddContent({{"test/Legs.animator",
                     Format(R"({{ "parameters": {{ "speed": "Float", "incline": "Float", "climb_x": "Float",
                         "climb_y": "Float", "{0}": "Float", "{1}": "Float" }}, "states": {{ "Idle": {{}} }} }})",
                            kTurn, kUnwritten)}});
        animator = Spawn(R"({ "components": [ { "type": "Animator", "controller": "test/Legs.animator" } ] })")
                       .GetComponent<Animator>();
        actor = &Walker();
        frame = &Marker({});
        Step();
        dt = Time::deltaTime();
    }

    static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4F; }

    const std::string kTurn = NameWithHash(true);
    const std::string kUnwritten = NameWithHash(false);
    Ref<Animator> animator;
    Actor* actor = nullptr;
    Transform* frame = nullptr;
    float dt = 0;
};

TEST_F(DirectionControllerTest, WalkingWritesSpeedTurnAndInclineAndTurnsTowardItsTarget) {
    ActorBasicDirectionController walk(animator.Get(), *actor, 4, 30, 2, false);
    walk.MoveWithWorldDirection(Vector3::forward, Vector3::up, Vector3::up, *frame);
    EXPECT_FLOAT_EQ(walk.speed(), 4 * dt);
    EXPECT_EQ(animator->GetFloat("speed"), 0) << "nothing is written before the set-up";

    walk.Setup("speed", "incline", kTurn);
    walk.SetSpeedNow(0.5F);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
    const Vector3 step = walk.MoveWithWorldDirection(Vector3::right * 0.505F, Vector3::up, Vector3::up, *frame);
    EXPECT_FLOAT_EQ(walk.speed(), 0.505F) << "within 0.01 it is taken at once";
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.01F);
    EXPECT_TRUE(Near(step, actor->transform().forward() * (dt * 0.505F))) << "always along its facing";

    // Half-way round in one frame, and the turn is the angle still to go.
    const float share = Math::Clamp01(dt * 30);
    const Quaternion turned = walk.RotateWithWorldDirection(Vector3::right, Vector3::up, Vector3::up, *frame, false);
    EXPECT_NEAR(Quaternion::Angle(turned, Quaternion::identity), 90 * share, 0.1);
    EXPECT_NEAR(walk.angleToTargetRot(), 90, 0.01);
    EXPECT_NEAR(animator->GetFloat(kTurn), -90 * (1 - share), 0.1);
    ActorBasicDirectionController(animator.Get(), *actor, "speed", "incline", kUnwritten, 4, 30, 1, false)
        .RotateWithWorldDirection(Vector3::right, Vector3::up, Vector3::up, *frame, false);
    EXPECT_EQ(animator->GetFloat(kUnwritten), 0) << "a hash that is not above 0 is never written";

    // Straight up gives no new target, and root motion turns the target too.
    walk.RotateWithWorldDirection({0.05F, 1, 0}, Vector3::up, Vector3::up, *frame, true);
    EXPECT_LT(Quaternion::Angle(walk.targetRotation(), Quaternion::Euler(0, 90, 0)), 0.01F);
    const Quaternion delta = Quaternion::Euler(0, 10, 0);
    EXPECT_EQ(walk.ApplyRootRotation(delta), delta);
    EXPECT_NEAR(walk.angleToTargetRot(), 100, 0.01);

    // The incline follows the facing unless it is told to follow the movement.
    walk.OnFinalMovement({0, 1, 1}, Vector3::up, Vector3::up);
    EXPECT_EQ(animator->GetFloat("incline"), 0);
    walk.setUseIncline(true);
    walk.OnFinalMovement({0, 1, 1}, Vector3::up, Vector3::up);
    EXPECT_NEAR(animator->GetFloat("incline"), 45 * Math::Clamp01(dt * 5), 0.01);

    walk.Reset();
    EXPECT_EQ(walk.speed(), 0);
    EXPECT_EQ(animator->GetFloat("speed"), 0);
    EXPECT_EQ(walk.angleToTargetRot(), 0);
}

TEST_F(DirectionControllerTest, OneAxisTakesOnlyTheLevelSidewaysInput) {
    const Actor1DDirectionController slide(animator.Get(), *actor, "speed", "incline", kTurn, 4, 30, 1, false);
    const ActorBasicDirectionController walk(animator.Get(), *actor, "speed", "incline", kTurn, 4, 30, 1, false);
    frame->setRotation(Quaternion::Euler(0, 90, 45));
    EXPECT_TRUE(Near(slide.MapInput({0.5F, 1}, *frame), {0, 0, -0.5F}));
    EXPECT_TRUE(Near(walk.MapInput({0, 1}, *frame), frame->forward()));
    frame->setRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(slide.MapInput({1, 1}, *frame), Vector3::zero) << "a frame whose right is upright";
}

TEST_F(DirectionControllerTest, ClimbingStepsAtOnceAndBlendsOnlyItsAnimation) {
    ActorClimbingDirectionController climb(animator.Get(), *actor, "climb_x", "climb_y", 10, 10,
                                           NavPivot(HumanBone::Hips, {0, 1, 0}), {NavPivot(std::nullopt)});
    EXPECT_TRUE(Near(climb.MapInput({1, 2}, *frame), {1, 2, 0}));
    EXPECT_EQ(climb.normal(), Vector3::forward);
    ASSERT_EQ(climb.lockPoints()->size(), 1U);

    const Vector3 request{1, 2, 0};
    EXPECT_TRUE(Near(climb.MoveWithWorldDirection(request, Vector3::up, Vector3::up, *frame), request * dt));
    EXPECT_LT(climb.speed(), request.magnitude());
    for (int frameCount = 0; frameCount < 300; ++frameCount)
        climb.MoveWithWorldDirection(request, Vector3::up, Vector3::up, *frame);
    EXPECT_NEAR(climb.speed(), request.magnitude(), 1e-3);
    EXPECT_NEAR(animator->GetFloat("climb_x"), 1, 1e-3);
    EXPECT_NEAR(animator->GetFloat("climb_y"), 2, 1e-3);
    climb.Reset();
    EXPECT_EQ(climb.speed(), 0);
    EXPECT_EQ(animator->GetFloat("climb_x"), 0);

    // It keeps the actor's facing, whatever the direction, and only leans to the wall.
    const Vector3 wall = Vector3(1, 1, 0).normalized();
    const Quaternion upright = Quaternion::LookRotation(Vector3::forward, wall);
    EXPECT_LT(Quaternion::Angle(climb.RotateWithWorldDirection(Vector3::right, wall, wall, *frame, true), upright),
              0.01F);
    EXPECT_LT(Quaternion::Angle(climb.RotateWithWorldDirection(Vector3::right, wall, wall, *frame, false),
                                actor->transform().rotation()),
              Quaternion::Angle(upright, actor->transform().rotation()));

    climb.UpdatePivotBone(HumanBone::Head);
    EXPECT_EQ(climb.pivot().pivotBone, HumanBone::Head);
    ActorClimbingDirectionController boneless(animator.Get(), *actor, "climb_x", "climb_y", 10, 10,
                                              NavPivot(std::nullopt, {0, 1, 0}), {});
    boneless.UpdatePivotBone(HumanBone::Head);
    EXPECT_FALSE(boneless.pivot().pivotBone);
    EXPECT_TRUE(Near(boneless.pivot().WorldPosition(*actor), actor->transform().position() + Vector3::up));
}

} // namespace
} // namespace BrindleTools
