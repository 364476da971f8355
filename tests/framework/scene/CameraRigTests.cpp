/*
 * Exercises the hand-over of the main camera between rigs: which rig the service makes current,
 * whether the camera cuts or glides to it, and what passes from the old rig to the new. Two small
 * nodes make this measurable. One covers half of the remaining distance per update and counts
 * activations, so the camera's x tells where a glide began; the other multiplies the view size, so
 * the product tells which nodes ran. Rigs are spawned from JSON, given frames to wake, then
 * registered, and a further step moves the camera.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/instancing/CameraService.h"
#include "framework/scene/CameraRig.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// Goes half of the way to its rig in each update.
class HalfwayNode final : public CameraNode {
    REFLECTED(HalfwayNode, CameraNode);

public:
    // Activations less deactivations: 1 while the rig holds the camera, 0 otherwise. Any other
    // value means an unpaired call.
    int activations = 0;

    bool usesVelocity() const override { return true; }
    void OnActivated() override { ++activations; }
    void OnDeactivated() override { --activations; }
    void UpdatePosition(Transform& proxy, float, Transform*, float&) override {
        // Starts from the recorded position and heads for the rig's own origin. An immediate
        // update goes all the way, which is how a snap differs from a glide: from 20 towards a rig
        // at 10, a glide gives 15 and a snap 10.
        proxy.setPosition(Vector3::Lerp(recordedPosition(), LocalToGlobal({}), immediateUpdateRequested() ? 1 : 0.5F));
    }
};

class MagnifyNode final : public CameraNode {
    REFLECTED(MagnifyNode, CameraNode);

public:
    float factor = 1;

    // The size is passed by reference, so factors multiply along the chain of nodes.
    void UpdatePosition(Transform&, float, Transform*, float& orthoSize) override { orthoSize *= factor; }
};

DESCRIBE(HalfwayNode) {}
DESCRIBE(MagnifyNode) {
    // Makes the factor settable from the JSON of a rig's nodes.
    type.PublicField("factor", &MagnifyNode::factor);
}

class CameraRigTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        BeginGame();
        camera = SpawnComponent<Camera>();
        services().GetCameraService()->SetMainCamera(camera->sceneObject());
        rigs().onCameraCut.Add([this] { ++cuts; });
    }

    static ICameraRigService& rigs() { return *services().GetCameraRigService(); }
    static int ActivationsOf(const CameraRig& rig) { return rig.GetNode<HalfwayNode>()->activations; }
    float cameraX() const { return camera->transform().position().x; }

    static CameraRig& RigAt(float x, std::string nodes = R"(["HalfwayNode"])") {
        SceneObject& rig = Spawn(R"({ "components": [ { "type": "CameraRig", "nodes": )" + nodes + " } ] }");
        rig.transform().setPosition({x, 0, 0});
        Step(3);
        return *rig.GetComponent<CameraRig>();
    }

    Ref<Camera> camera;
    int cuts = 0;
};

// Uses the plain game fixture, because CameraRigTest would already have set a main camera.
TEST_F(GameTest, TheMainCameraIsSetOnce) {
    Boot();
    ICameraService& cameras = *services().GetCameraService();
    cameras.SetMainCamera(SceneObject::Create("Blind"));
    ExpectError("No Camera component found on object Blind.");
    // The failed attempt must leave the service unset, or the valid holder below would be turned
    // away.
    EXPECT_FALSE(cameras.isInitialized());

    SceneObject& holder = Spawn(R"({ "children": [ { "name": "Lens", "components": [ { "type": "Camera" } ] } ] })");
    cameras.SetMainCamera(holder);
    cameras.SetMainCamera(SpawnComponent<Camera>().sceneObject());
    // The camera sits on a child, yet the transform kept is that of the object handed in. The
    // second call changes nothing.
    EXPECT_EQ(cameras.mainCameraTransform(), &holder.transform());
    EXPECT_EQ(cameras.mainCamera()->name(), "Main Camera");
}

TEST_F(CameraRigTest, TheLatestRigOfTheHighestPriorityHoldsTheCamera) {
    CameraRig& a = RigAt(10);
    CameraRig& b = RigAt(20);
    CameraRig& c = RigAt(40);
    // The first two share the highest priority, so the later one wins and the camera goes to 20.
    // Three additions before the step still raise a single cut.
    rigs().AddEnvironmentCameraRig(a, 5);
    rigs().AddEnvironmentCameraRig(b, 5);
    rigs().AddEnvironmentCameraRig(c, 3);
    Step();
    EXPECT_EQ(cameraX(), 20);
    EXPECT_EQ(cuts, 1);

    // The priority does not match the 5 it was added with, so the rig stays in place.
    rigs().RemoveEnvironmentCameraRig(b, 4);
    EXPECT_EQ(rigs().current(), &b);
    b.setTranslationalVelocity(Vector3::one);
    rigs().RemoveEnvironmentCameraRig(b);
    Step();
    EXPECT_EQ(cameraX(), 15) << "it glides from where the last rig was";
    EXPECT_EQ(a.translationalVelocity(), Vector3::one);
    EXPECT_EQ(cuts, 1);

    // Raising the priority of the rig that is already current must not activate it a second time.
    rigs().AddEnvironmentCameraRig(a, 9);
    EXPECT_EQ(ActivationsOf(a), 1);
    EXPECT_EQ(ActivationsOf(b) + ActivationsOf(c), 0);
    EndGame();
    EXPECT_FALSE(rigs().current());
}

TEST_F(CameraRigTest, AnOverrideHidesTheEnvironmentUntilItIsCleared) {
    CameraRig& room = RigAt(10);
    CameraRig& closeUp = RigAt(20);
    // The second call has no effect, as the rig is already current: half of the way from 100 to 20
    // is 60, whereas a start at -100 would give -40.
    closeUp.CutToAt({100, 0, 0});
    closeUp.CutToAt({-100, 0, 0});
    rigs().AddEnvironmentCameraRig(room, 1);
    Step();
    EXPECT_EQ(cameraX(), 60);

    // The lock keeps the room rig from cutting in, but does not stop the override from being
    // cleared. The camera then glides from 60 towards 10 and reaches 35.
    rigs().setLockCamera(true);
    room.CutTo();
    EXPECT_EQ(rigs().current(), &closeUp);
    rigs().ClearOverrideCameraRig();
    Step();
    EXPECT_EQ(cameraX(), 35);
    EXPECT_EQ(closeUp.targetPosition().x, 20);

    closeUp.setEnabled(false);
    rigs().AddEnvironmentCameraRig(closeUp, 2);
    rigs().CutToOverrideCameraRig(nullptr);
    ExpectWarning("Cannot set a disabled camera rig!");
    ExpectWarning("Cannot set a null camera rig!");
    EXPECT_EQ(rigs().current(), &room);
}

TEST_F(CameraRigTest, ATransitionSnapsInTheFrameInWhichAnotherDid) {
    CameraRig& first = RigAt(10);
    CameraRig& second = RigAt(20);
    first.TransitionTo();
    // Both transitions fall into one frame. The second goes straight to 20, where a glide would
    // stop short, and it does not count as a cut.
    second.TransitionTo();
    Step();
    EXPECT_EQ(cameraX(), 20);
    EXPECT_EQ(cuts, 0);
}

TEST_F(CameraRigTest, EnabledNodesRunInOrderAlsoInACopy) {
    // The disabled node and the null entry are skipped, so a size of 1 becomes 1 * 2 * 3 = 6.
    const CameraRig& original = RigAt(0, R"([ { "type": "MagnifyNode", "factor": 2 },
        { "type": "MagnifyNode", "factor": 7, "enabled": false }, null, { "type": "MagnifyNode", "factor": 3 } ])");
    CameraRig& copy = Instantiate(original);
    Step(3);
    camera->setOrthographicSize(1);
    copy.UpdateCameraRig(0);

    EXPECT_EQ(camera->orthographicSize(), 6);
    // A node records the size as it stood after its own turn: 2 for the first, not the final 6.
    EXPECT_EQ(copy.GetNode<MagnifyNode>()->recordedOrtho(), 2);
    // The copied nodes must point to their new rig; a link to the original would tie the two
    // together.
    EXPECT_EQ(copy.GetNode<MagnifyNode>()->cameraRig(), &copy);
    EXPECT_NEAR(CameraRig::CalculateOrthographicSizeVector(5, 3).x, 11.666667, 1e-5);
}

TEST_F(CameraRigTest, ARigThatHasNotWokenCannotBeReset) {
    // An inactive object does not wake, so its rig has no proxy yet, and the reset reports an
    // error.
    Spawn(R"({ "name": "Asleep", "active": false, "components": [ { "type": "CameraRig" } ] })")
        .GetComponent<CameraRig>()
        ->ResetRig();
    ExpectError("does not have a proxy object!");
}

} // namespace
} // namespace BrindleTools
