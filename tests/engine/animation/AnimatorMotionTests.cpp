/*
 * Checks how an animator turns clips into movement: root motion, handlers, clip overrides, graphs
 * and masks, and bone lookup. The fixture writes small clips whose curves give round numbers, so a
 * position shows directly which clip wrote it and with what weight. Advance moves a single
 * animator by a given time, and Advance(0) applies changes without moving on; Step runs whole
 * frames and so also brings in culling and the time scale.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AvatarMask.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << actual.ToString();
}

class AnimatorMotion : public Testing::EngineTest {
protected:
    // The content has to be there before the root is spawned, since its Animator names
    // Test.animator. Walk covers 2 units a second and loops; Turn makes a quarter turn and stops.
    // Idle, Slot and Wave hold y at 1, 2 and 5, so that one value tells them apart.
    AnimatorMotion() {
        Testing::AddContent({
            {"Walk.clip", R"({ "loop": true, "curves": { "position.z": [[0, 0], [1, 2]] } })"},
            {"Turn.clip", R"({ "curves": { "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]] } })"},
            {"Idle.clip", R"({ "curves": { "position.y": 1 } })"},
            {"Slot.clip", R"({ "length": 1, "curves": { "position.y": 2 } })"},
            {"Wave.clip", R"({ "length": 4, "curves": { "position.y": 5, "Arm:position.x": 5 } })"},
            {"Test.animator", R"({ "states": { "Idle": "Idle.clip", "Slot": "Slot.clip", "Walk": "Walk.clip",
                                               "Turn": "Turn.clip" } })"},
        });
        SceneObject& root = Spawn(R"({ "components": [ { "type": "Animator", "controller": "Test.animator" } ],
            "children": [ { "name": "Arm", "children": [ { "name": "Head", "position": [0, 1, 0] } ] } ] })");
        animator = root.GetComponent<Animator>();
    }

    Transform& root() const { return animator->transform(); }
    Transform& arm() const { return *root().Find("Arm"); }

    static AnimationClip& Clip(const char* key) { return *Assets::Load<AnimationClip>(key); }

    Ref<Animator> animator;
};

TEST_F(AnimatorMotion, AppliedRootMotionMovesAlongTheFacingAndKeepsGoingRoundALoop) {
    // Turned by 90 degrees the object faces along x, so the clip's z motion must come out there:
    // 0.5 s * 2 = 1, from 10 to 11.
    root().SetPose({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    animator->setApplyRootMotion(true);
    animator->Play("Walk");
    animator->Advance(0.5F);
    ExpectNear(root().position(), {11, 0, 0});
    ExpectNear(animator->deltaPosition(), {1, 0, 0});
    // Passing the end of the loop goes on, and does not jump back.
    animator->Advance(1);
    ExpectNear(root().position(), {13, 0, 0});
    ExpectNear(animator->deltaPosition(), {2, 0, 0});

    // Without it, the clip writes the position itself.
    animator->setApplyRootMotion(false);
    animator->Advance(0.25F);
    // The clip now stands at 1.75 s, which is 0.75 of a loop, so z is 1.5. It has no curve for x,
    // which stays at 13.
    ExpectNear(root().localPosition(), {13, 0, 1.5F});
    ExpectNear(animator->deltaPosition(), Vector3::zero);
}

TEST_F(AnimatorMotion, UnseenItStillMovesByRootMotionUnlessItPauses) {
    animator->setApplyRootMotion(true);
    animator->Play("Walk");
    // No camera sees it.
    animator->sceneObject().AddComponent<SpriteRenderer>();
    animator->setCullingMode(AnimatorCullingMode::SkipWriting);
    // Half a second in ten frames gives one unit, even though nothing is written to the children
    // while unseen. Under Pause the same frames add nothing.
    Step(10, 0.05);
    ExpectNear(root().position(), {0, 0, 1});
    animator->setCullingMode(AnimatorCullingMode::Pause);
    Step(10, 0.05);
    ExpectNear(root().position(), {0, 0, 1});
}

TEST_F(AnimatorMotion, AppliedRootMotionTurnsUntilTheClipEnds) {
    animator->setApplyRootMotion(true);
    animator->Play("Turn");
    animator->Advance(0.5F);
    EXPECT_NEAR(root().eulerAngles().y, 45, 1e-2);
    EXPECT_NEAR(Quaternion::Angle(animator->deltaRotation(), Quaternion::Euler(0, 45, 0)), 0, 1e-2);
    // The clip ends during this second, so the turn stops at 90 degrees instead of reaching 135.
    // From then on the change in rotation is none.
    animator->Advance(1);
    EXPECT_NEAR(root().eulerAngles().y, 90, 1e-2);
    animator->Advance(1);
    EXPECT_NEAR(root().eulerAngles().y, 90, 1e-2);
    EXPECT_NEAR(Quaternion::Angle(animator->deltaRotation(), Quaternion::identity), 0, 1e-2);
}

// Adds up the motion it is handed and leaves the transform alone, which shows whether the animator
// still moves the root itself.
class Mover final : public Component, public IRootMotionHandler {
    REFLECTED(Mover, Component);

public:
    void OnAnimatorMove(Animator& animator) override { moved += animator.deltaPosition(); }

    Vector3 moved;
};

DESCRIBE(Mover) {}

TEST_F(AnimatorMotion, AHandlerTakesTheRootMotionWhileItLives) {
    Mover& mover = animator->sceneObject().AddComponent<Mover>();
    // The first unit of motion goes to the handler and the root stays where it was.
    animator->SetRootMotionHandler(mover, mover);
    animator->Play("Walk");
    animator->Advance(0.5F);
    ExpectNear(mover.moved, {0, 0, 1});
    ExpectNear(root().position(), Vector3::zero);

    Destroy(mover);
    // This frame may move the animation on too, so the expected z below is worked out from the
    // state's normalized time, not from a fixed sum.
    Step();
    animator->Advance(0.25F);
    // With the handler gone, the clip writes the position again.
    EXPECT_NEAR(root().localPosition().z, 2 * animator->CurrentState().normalizedTime, 1e-3);
}

TEST_F(AnimatorMotion, OverridesSwapClipsByNameOrClip) {
    AnimatorOverrideController overrides(animator->controller());
    // Each of the controller's four clips has a pair from the start, with no override yet.
    EXPECT_EQ(overrides.overridesCount(), 4);
    EXPECT_EQ(overrides.GetOverride("Slot"), nullptr);
    overrides.SetOverride("Slot", &Clip("Wave.clip"));
    // A name the controller does not have is ignored, as the null result below shows.
    overrides.SetOverride("Nothing", &Clip("Wave.clip"));
    EXPECT_EQ(overrides.GetOverride(Clip("Slot.clip")), &Clip("Wave.clip"));
    EXPECT_EQ(overrides.GetOverride("Nothing"), nullptr);
    animator->setOverrideController(&overrides);
    EXPECT_EQ(animator->overrideController(), &overrides);

    animator->Play("Slot");
    EXPECT_EQ(root().localPosition().y, 5);
    EXPECT_EQ(arm().localPosition().x, 5);
    // The state takes the length of the clip that it plays.
    animator->Advance(1);
    // One second of Wave's four; with Slot's length of 1 the state would already be at its end.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.25, 1e-4);

    // A change of the pairs reaches the state when it is next entered.
    std::vector<AnimationClipOverride> pairs(overrides.overrides().begin(), overrides.overrides().end());
    // Swaps Slot's override for Idle and clears the rest.
    for (AnimationClipOverride& pair : pairs)
        pair.override = pair.original == &Clip("Slot.clip") ? &Clip("Idle.clip") : nullptr;
    overrides.ApplyOverrides(pairs);
    // Evaluating again still shows Wave's 5. Only the next Play brings in Idle's 1.
    animator->Advance(0);
    EXPECT_EQ(root().localPosition().y, 5);
    animator->Play("Slot");
    EXPECT_EQ(root().localPosition().y, 1);

    // Without the override controller Slot plays its own clip again.
    animator->setOverrideController(nullptr);
    animator->Play("Slot");
    EXPECT_EQ(root().localPosition().y, 2);
}

TEST_F(AnimatorMotion, AGraphLaysAClipOverTheControllerByWeightAndMask) {
    animator->Play("Slot");
    EXPECT_EQ(root().localPosition().y, 2);
    const Own<AnimationGraph> graph = Make<AnimationGraph>("AnimOutput", *animator);
    // Making it starts the animator afresh, in its first state.
    animator->Advance(0);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    // Input 0 is the controller at full weight; input 1 is free for a clip laid over it.
    EXPECT_EQ(graph->inputCount(), 2);
    EXPECT_EQ(graph->GetInputWeight(0), 1);

    graph->ConnectClip(1, Clip("Wave.clip"), 0.5F);
    graph->Play();
    Step(10, 0.05);
    // Halfway between Idle's 1 and Wave's 5 is 3. The arm goes halfway from 0 to 5.
    EXPECT_EQ(root().localPosition().y, 3);
    EXPECT_EQ(arm().localPosition().x, 2.5);
    EXPECT_NEAR(graph->GetTime(1), 0.5, 1e-6);
    // Its clips keep to the game's scaled time, whatever time the animator keeps.
    animator->setUpdateMode(AnimatorUpdateMode::Unscaled);
    Time::setTimeScale(0.5F);
    // Half a second at half speed adds 0.25 to the clip's time.
    Step(10, 0.05);
    EXPECT_NEAR(graph->GetTime(1), 0.75, 1e-6);
    Time::setTimeScale(0);
    Step(10, 0.05);
    EXPECT_NEAR(graph->GetTime(1), 0.75, 1e-6);
    // The scale is shared by the whole engine, so it has to be put back.
    Time::setTimeScale(1);

    AvatarMask mask;
    mask.SetTransformActive("Arm", false);
    graph->SetLayerMask(1, &mask);
    graph->SetInputWeight(1, 1);
    animator->Advance(0);
    EXPECT_EQ(root().localPosition().y, 5);
    // The masked arm is no longer written and keeps its last value, while the root takes Wave's 5
    // at full weight.
    EXPECT_EQ(arm().localPosition().x, 2.5);

    graph->Disconnect(1);
    EXPECT_FALSE(graph->IsConnected(1));
    animator->Advance(0);
    // With the clip gone the controller's Idle shows through again.
    EXPECT_EQ(root().localPosition().y, 1);
    graph->Destroy();
    EXPECT_FALSE(graph->IsValid());
}

// An object without an entry of its own takes that of its nearest ancestor with one: Neck/Head
// follows Spine and is off, Arm/Hand follows Arm and is on. With no entry above it, an object is
// active. The empty path is the root, so switching that off reaches Legs.
TEST(AvatarMasks, TheNearestNamedObjectAboveDecides) {
    AvatarMask mask;
    mask.SetTransformActive("Hips/Spine", false);
    mask.SetTransformActive("Hips/Spine/Arm", true);
    EXPECT_TRUE(mask.IsTransformActive(""));
    EXPECT_TRUE(mask.IsTransformActive("Hips"));
    EXPECT_FALSE(mask.IsTransformActive("Hips/Spine"));
    EXPECT_FALSE(mask.IsTransformActive("Hips/Spine/Neck/Head"));
    EXPECT_TRUE(mask.IsTransformActive("Hips/Spine/Arm/Hand"));
    mask.SetTransformActive("", false);
    EXPECT_FALSE(mask.IsTransformActive("Legs"));
}

TEST_F(AnimatorMotion, FindsBonesByName) {
    // Head is found by its name further down the tree. Hips has no object of that name, so the
    // result is null until SetBoneName points it at another one. Count is no bone and gives null
    // as well.
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), root().Find("Arm/Head"));
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Hips), nullptr);
    animator->SetBoneName(HumanBone::Hips, "Arm");
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Hips), &arm());
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Count), nullptr);
}

} // namespace
} // namespace Engine
