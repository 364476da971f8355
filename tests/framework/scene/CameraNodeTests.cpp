/*
 * Checks camera nodes by building small rigs out of JSON and reading back the pose and view size
 * they arrive at. A test describes its nodes, has RigOf spawn and reset the rig, then calls
 * UpdateCameraRig by hand with a fixed frame time. Nodes run in stored order, and a later one
 * works on the pose and size left by the earlier ones. The main camera supplies the view extents
 * and receives the orthographic size, so a size left over from one run carries into the next
 * unless it is set again.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/instancing/CameraService.h"
#include "framework/scene/CameraNodes.h"
#include "framework/scene/CameraRig.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

// Passes when two points lie less than 1e-4 apart, so that rounding in rotations and interpolation
// does not fail a test.
MATCHER_P(Near, expected, "") {
    return Vector3::Distance(arg, expected) < 1e-4F;
}

/// A node as a rig stores it: its kind, and its fields as JSON.
struct StoredNode {
    std::string kind;
    std::string fields = "{}";
};

// Boots a game with one orthographic main camera for the rigs to work with. At 1280 by 720 and
// size 5, the view reaches 5 units up and down and 5 * 16 / 9 = 8.89 to either side, and many
// expected values below rest on these extents.
class CameraNodeTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        BeginGame();
        Screen::SetResolution({1280, 720});
        camera = SpawnComponent<Camera>();
        camera->setIsOrthographic(true);
        camera->setOrthographicSize(5);
        services().GetCameraService()->SetMainCamera(camera->sceneObject());
    }

    /// A rig read from the stored form of its nodes, reset to where it stands.
    static CameraRig& RigOf(const std::vector<StoredNode>& nodes, Vector3 position = {}) {
        std::string envelopes;
        for (const StoredNode& node : nodes) {
            std::string envelope = R"({"__type":"BrindleTools.)" + node.kind + R"(","__data":)" + node.fields + "}";
            std::string quoted;
            // The envelope is itself stored as a JSON string, so its quotes need escaping. Nothing
            // else is escaped: fields that contain a backslash would come out wrong.
            for (const char c : envelope)
                quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
            envelopes += (envelopes.empty() ? "\"" : ", \"") + quoted + "\"";
        }
        SceneObject& object = Spawn(R"({ "components": [ { "type": "CameraRig", "_json": [)" + envelopes + "] } ] }");
        object.transform().setPosition(position);
        // The rig has to wake before ResetRig can work on it, so these frames must run between the
        // spawn and the reset.
        Step(3);
        CameraRig& rig = *object.GetComponent<CameraRig>();
        rig.ResetRig();
        return rig;
    }

    static Transform& TargetAt(Vector3 position) {
        Transform& target = SceneObject::Create("Target").transform();
        target.setPosition(position);
        return target;
    }

    Ref<Camera> camera;
};

TEST_F(CameraNodeTest, AStoredRigFollowsStaysInItsBoundsAndSettles) {
    // The order matters: the bounds confine the followed position first, and the lerp then eases
    // towards a goal that is already inside them. With the last two swapped, the easing would head
    // for x = 100.
    CameraRig& rig = RigOf({{"CameraNodeFollowTarget"},
                            {"CameraNodeBounds", R"({"min": [-10, -10], "max": [10, 10]})"},
                            {"CameraNodeLerp", R"({"useDt": false})"}});
    ASSERT_TRUE(rig.HasNode<CameraNodeLerp>());
    rig.setTarget(&TargetAt({100, 3, 0}));
    // A view 5 high and 16:9 wide leaves 20 - 2 * 8.89 of the bounds' width to its centre.
    const Vector3 settled{10 - 5 * 16.0F / 9, 3, 0};

    // A long frame of 0.5 s shows that useDt is really off: x moves by 0.05 * 1.111 = 0.056, just
    // as it would in a short frame.
    rig.UpdateCameraRig(0.5F);
    EXPECT_THAT(rig.targetPosition(), Near(settled * 0.05F)) << "5 % of the way, whatever the frame time";
    // After 400 steps of 5 % the remaining gap is 0.95 to the power of 400, about 1e-9 of the
    // start, far below the matcher's tolerance.
    for (int i = 0; i < 400; ++i) {
        rig.UpdateCameraRig(0.02F);
        ASSERT_LE(rig.targetPosition().x, settled.x + 1e-5F);
    }
    EXPECT_THAT(rig.targetPosition(), Near(settled));
    EXPECT_EQ(camera->orthographicSize(), 5);

    // The reset takes the rig back to its start, so only the immediate request can explain
    // reaching the goal in a single update.
    rig.ResetRig();
    rig.UpdatePositionImmediate();
    rig.UpdateCameraRig(0.02F);
    EXPECT_THAT(rig.targetPosition(), Near(settled)) << "an immediate update passes the pose through";
}

TEST_F(CameraNodeTest, BoundsConfineTheViewAndMayShrinkIt) {
    struct Case {
        float orthoSize;
        bool shrinkToFit;
        Vector3 position;
        float sizeAfter;
    };
    // The rig stands at x = 100 and the set position is local, so the bounds receive x = 150, y =
    // 50. They span 90 to 110 by -10 to 10. At size 5 the centre stops at 110 - 8.89 = 101.11 and
    // 10 - 5 = 5. At size 12 the view exceeds them both ways and is centred. Shrinking fits the
    // width: 10 * 9 / 16 = 5.625. The position is still confined with the incoming size, hence y =
    // 10 - 7 = 3 in the last case.
    const Case cases[] = {
        {5, false, {101.111111F, 5, 0}, 5},
        {12, false, {100, 0, 0}, 12},
        {12, true, {100, 0, 0}, 5.625F},
        {7, true, {100, 3, 0}, 5.625F},
    };
    for (const Case& test : cases) {
        CameraRig& rig = RigOf({{"CameraNodeSetPosition", R"({"position": [50, 50, 0]})"},
                                {"CameraNodeBounds", test.shrinkToFit ? R"({"shrinkToFit": true})" : "{}"}},
                               {100, 0, 0});
        // Set anew for each case, because a shrinking case leaves its reduced size on the camera.
        camera->setOrthographicSize(test.orthoSize);
        rig.UpdateCameraRig(0.02F);
        EXPECT_THAT(rig.targetPosition(), Near(test.position)) << test.orthoSize << ' ' << test.shrinkToFit;
        EXPECT_FLOAT_EQ(camera->orthographicSize(), test.sizeAfter) << test.orthoSize << ' ' << test.shrinkToFit;
        // The rectangle is in world space: the rig's x of 100 less 10 gives 90.
        EXPECT_EQ(rig.GetNode<CameraNodeBounds>()->boundsRect().position(), (Vector2{90, -10}));
    }
}

TEST_F(CameraNodeTest, SettingAndOffsettingNodesPlaceTheProxy) {
    struct Case {
        std::vector<StoredNode> nodes;
        Vector3 position;
    };
    // The rig is turned by 90 degrees, so its local z axis points along world x: a local offset of
    // 5 lands at {5, 0, 0}, a global one at {0, 0, 5}. The parallax node halves the {10, 4, 0} it
    // receives from the node before it.
    const Case cases[] = {
        {{{"CameraNodeOffset", R"({"offsetZ": 5})"}}, {5, 0, 0}},
        {{{"CameraNodeOffset", R"({"offsetZ": 5, "local": false})"}}, {0, 0, 5}},
        {{{"CameraNodeSetPosition", R"({"position": [0, 0, 10]})"}}, {10, 0, 0}},
        {{{"CameraNodeSetPosition", R"({"position": [0, 4, 10]})"}, {"CameraNodeParallax", R"({})"}}, {5, 2, 0}},
        {{{"CameraNodeFollowTarget", R"({"followY": false})"}}, {7, 0, 8}},
        {{{"CameraNodeOffsetAhead", R"({"distance": 3, "useY": false})"}}, {0, 0, 3}},
    };
    Transform& target = TargetAt({7, 9, 8});
    // The target looks 30 degrees upwards, which gives useY something to drop. The flattened
    // direction is brought back to full length: the result is 3 ahead, not 3 * cos 30 = 2.6.
    target.setRotation(Quaternion::Euler(-30, 0, 0));
    for (const Case& test : cases) {
        CameraRig& rig = RigOf(test.nodes);
        rig.transform().setRotation(Quaternion::Euler(0, 90, 0));
        rig.setTarget(&target);
        // RigOf has already reset the rig, but before the turn, so it is reset again to start from
        // the turned pose.
        rig.ResetRig();
        rig.UpdateCameraRig(0.02F);
        EXPECT_THAT(rig.targetPosition(), Near(test.position)) << test.nodes[0].kind << ' ' << test.nodes[0].fields;
    }
}

TEST_F(CameraNodeTest, AFrameOffsetPutsTheTargetAtAnEdgeOfTheView) {
    // At 2:1 and size 5 the view reaches 10 to either side. A ratio of 0 puts the rig's spot at
    // the left edge, which moves the centre 10 to the right.
    Screen::SetResolution({1440, 720});
    CameraRig& rig = RigOf({{"CameraNodeFrameOffset", R"({"xRatio": 0})"}});
    rig.UpdateCameraRig(0.02F);
    EXPECT_THAT(rig.targetPosition(), Near(Vector3{10, 0, 0}));
    camera->setIsOrthographic(false);
    rig.ResetRig();
    rig.UpdateCameraRig(0.02F);
    EXPECT_THAT(rig.targetPosition(), Near(Vector3::zero)) << "a perspective view has no extent to offset by";
}

TEST_F(CameraNodeTest, TurnsAddUpFromOneUpdateToTheNext) {
    struct Case {
        StoredNode node;
        int updates;
        Quaternion rotation;
    };
    // Pan, tilt and roll add their full angle per update, unscaled by the frame time: two pans of
    // 90 make 180. The last two nodes set an absolute rotation, so a second update must leave it
    // as it was.
    const Case cases[] = {
        {{"CameraNodePan", R"({"rotation": 90})"}, 2, Quaternion::Euler(0, 180, 0)},
        {{"CameraNodeTilt", R"({"rotation": 30})"}, 3, Quaternion::Euler(90, 0, 0)},
        {{"CameraNodeRoll", R"({"rotation": 45})"}, 2, Quaternion::Euler(0, 0, 90)},
        {{"CameraNodeSetRotation", R"({"rotation": 45})"}, 2, Quaternion::Euler(0, 0, 45)},
        {{"CameraNodeAim", R"({"direction": [1, 0, 0]})"}, 2, Quaternion::Euler(0, 90, 0)},
    };
    for (const Case& test : cases) {
        CameraRig& rig = RigOf({test.node});
        for (int i = 0; i < test.updates; ++i)
            rig.UpdateCameraRig(0.02F);
        EXPECT_EQ(rig.targetRotation(), test.rotation) << test.node.kind;
    }
}

TEST_F(CameraNodeTest, LookingAtTheTargetMayKeepTheIncomingAngles) {
    Transform& target = TargetAt({10, 10, 0});
    const auto rotationAfter = [&](const std::string& fields) {
        CameraRig& rig = RigOf({{"CameraNodeLookAt", fields}});
        rig.setTarget(&target);
        rig.UpdateCameraRig(0.02F);
        return rig.targetRotation().eulerAngles();
    };
    // Unlocked, the view pitches up by 45 degrees and yaws by 90. The rig comes in unrotated, so a
    // locked angle has to read 0 instead.
    EXPECT_THAT(rotationAfter("{}"), Near(Quaternion::LookRotation({1, 1, 0}).eulerAngles()));
    EXPECT_NEAR(rotationAfter(R"({"lockXRot": true})").x, 0, 1e-4F);
    EXPECT_NEAR(rotationAfter(R"({"lockYRot": true})").y, 0, 1e-4F);

    CameraRig& rig = RigOf({{"CameraNodeLookAtLocation"}});
    rig.UpdateCameraRig(0.02F);
    EXPECT_EQ(rig.targetRotation(), Quaternion::identity) << "nothing is bound";
    // The rig's slots are synced into its context first; only then is the target bound, looked up
    // by the hash of its slot name.
    rig.context()->SyncCallingPattern("Rig", &rig, rig.GatherSlots());
    rig.context()->GetContextFor(BTID::FromHashString("lookAtTarget"))->obj = &target;
    rig.UpdateCameraRig(0.02F);
    EXPECT_THAT(rig.targetRotation() * Vector3::forward, Near(Vector3{1, 1, 0}.normalized()));
}

TEST_F(CameraNodeTest, VelocityIsBoundedAndDoesNotOvershoot) {
    CameraRig& rig = RigOf({{"CameraNodeSetPosition", R"({"position": [100, 0, 0]})"}, {"CameraNodeVelocity"}});
    float lastX = 0;
    float fastest = 0;
    for (int i = 0; i < 1000; ++i) {
        // The position may neither move back nor pass the goal at any step, which a check of the
        // final pose alone would miss.
        rig.UpdateCameraRig(0.02F);
        const float x = rig.targetPosition().x;
        ASSERT_GE(x, lastX - 1e-4F);
        ASSERT_LE(x, 100 + 1e-4F);
        fastest = std::max(fastest, (x - lastX) / 0.02F);
        lastX = x;
    }
    // The node's default top speed is 20 units a second, or 0.4 per update. The 1000 updates cover
    // 20 s, ample for a distance of 100.
    EXPECT_NEAR(fastest, 20, 1e-3F);
    EXPECT_NEAR(lastX, 100, 1e-3F);
    EXPECT_NEAR(rig.translationalVelocity().magnitude(), 0, 1e-3F);
    EXPECT_EQ(camera->orthographicSize(), 5);

    // A reset restarts it from the rig's velocity; an immediate update passes the pose through.
    rig.setTranslationalVelocity({3, 0, 0});
    rig.ResetRig();
    EXPECT_EQ(rig.GetNode<CameraNodeVelocity>()->currentVelocity(), (Vector4{3, 0, 0, 0}));
    rig.UpdatePositionImmediate();
    rig.UpdateCameraRig(0.02F);
    EXPECT_THAT(rig.targetPosition(), Near(Vector3{100, 0, 0}));
}

TEST_F(CameraNodeTest, VelocityMayEaseItsSpeedAndTheOrthographicSize) {
    // The size node comes before the velocity node, so that 8 reaches the latter as a goal to ease
    // towards.
    CameraRig& rig = RigOf({{"CameraNodeSetPosition", R"({"position": [10, 0, 0]})"},
                            {"CameraNodeSetOrtho", R"({"orthoSize": 8})"},
                            {"CameraNodeVelocity", R"({"lerpVelocity": true, "separateOrtho": true})"}});
    float lastSpeed = 0;
    for (int i = 0; i < 50; ++i) {
        rig.UpdateCameraRig(0.02F);
        const float speed = rig.translationalVelocity().magnitude();
        // Only growth is limited here, to 0.2 per update; the speed may fall faster when it
        // brakes.
        ASSERT_LE(speed - lastSpeed, 10 * 0.02F + 1e-4F) << "the speed grows by at most 10 a second";
        lastSpeed = speed;
    }
    for (int i = 0; i < 2000; ++i)
        rig.UpdateCameraRig(0.02F);
    EXPECT_THAT(rig.targetPosition(), Near(Vector3{10, 0, 0}));
    EXPECT_NEAR(camera->orthographicSize(), 8, 1e-3F);
}

TEST_F(CameraNodeTest, ASplineNodeStandsAtTheMappedParameterAndSearchesNearItsLastResult) {
    Spline& path = SpawnComponent<Spline>("Path");
    SplineMapper& mapper = SpawnComponent<SplineMapper>("Mapper");
    for (int i = 0; i < 6; ++i) {
        const Vector3 point{10.0F * static_cast<float>(i), 0, 0};
        SplineNode& node = path.AddPoint(point + Vector3{0, 2, -10});
        // Control points a third of the spacing away make x advance evenly with the parameter, so
        // x = 15 on a straight path falls exactly on t = 1.5.
        node.controlPointForward = {10.0F / 3, 0, 0};
        node.controlPointBack = {-10.0F / 3, 0, 0};
        // Pairs path parameter i with a point on the line y = 0, z = 0. The target is matched
        // against this line, while the camera stands on the path, 2 higher and 10 back.
        mapper.AddNodeAt(i, point);
    }
    path.Cache();
    mapper.targetSpline = &path;

    CameraRig& rig = RigOf({{"CameraNodeSpline"}});
    Transform& target = TargetAt({15, 3, 0});
    rig.setTarget(&target);
    rig.Activate();
    rig.UpdateCameraRig(0.02F);
    EXPECT_EQ(rig.targetPosition(), Vector3::zero) << "nothing is bound";

    rig.context()->SyncCallingPattern("Rig", &rig, rig.GatherSlots());
    rig.context()->GetContextFor(BTID::FromHashString("mapper"))->obj = &mapper;
    rig.Activate();
    rig.UpdateCameraRig(0.02F);
    auto& node = *rig.GetNode<CameraNodeSpline>();
    EXPECT_FLOAT_EQ(node.t(), 1.5F);
    EXPECT_THAT(rig.targetPosition(), Near(Vector3{15, 2, -10}));

    // A jump far along the path is found step by step, among the points around the last result.
    target.setPosition({45, 0, 0});
    rig.UpdateCameraRig(0.02F);
    // The target now corresponds to t = 4.5, but the search from 1.5 gets no further than 3; the
    // next update starts there and arrives.
    EXPECT_FLOAT_EQ(node.t(), 3);
    rig.UpdateCameraRig(0.02F);
    EXPECT_FLOAT_EQ(node.t(), 4.5F);
    EXPECT_THAT(rig.targetPosition(), Near(Vector3{45, 2, -10}));

    // After an activation it searches the whole path again.
    target.setPosition({5, 0, 0});
    rig.Activate();
    rig.UpdateCameraRig(0.02F);
    EXPECT_FLOAT_EQ(node.t(), 0.5F);
}

} // namespace
} // namespace BrindleTools
