
/*
 * Checks poses, parenting, change reports and sibling order on a parent and child pair. The parent
 * is moved, turned and scaled, so a step left out or done in the wrong order changes the expected
 * numbers. Refused parenting is checked through logged errors and an unchanged hierarchy.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestEngine.h"

namespace Engine {
namespace {

class TransformTest : public Testing::EngineTest {
protected:
    TransformTest() {
        parent.SetPose({1, 0, 0}, Quaternion::Euler(0, 90, 0));
        parent.setLocalScale({2, 2, 2});
    }

    Transform& parent = SceneObject::Create("Parent").transform();
    Transform& child = SceneObject::Create("Child", &parent).transform();
};

TEST_F(TransformTest, WorldPoseFollowsTheAncestors) {
    child.setLocalPosition(Vector3::forward);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // (1, 0, 0).
    EXPECT_EQ(child.position(), Vector3(3, 0, 0));
    // A vector is scaled and turned but not moved, hence 2 and not 5.
    EXPECT_EQ(child.TransformVector(Vector3::forward), Vector3(2, 0, 0));
    EXPECT_EQ(child.InverseTransformPoint({5, 0, 0}), Vector3::forward);
    EXPECT_EQ(child.worldToLocal().MultiplyAffine({5, 0, 0}), Vector3::forward);

    parent.setEulerAngles({0, -90, 0});
    EXPECT_EQ(child.position(), Vector3(-1, 0, 0));
    // Angles are read back from the rotation, so -90 returns as 270.
    EXPECT_NEAR(child.eulerAngles().y, 270, 1e-3F);
    child.LookAt({-1, 0, 5});
    EXPECT_EQ(child.forward(), Vector3::forward);
}

TEST_F(TransformTest, AFlattenedAxisSpoilsOnlyItself) {
    parent.setLocalScale({2, 0, 2});
    child.setPosition({3, 7, 0});
    // Relative to the parent the point is (2, 7, 0), turned back (0, 7, 2). Halving z gives 1, and
    // the axis with scale 0 gives 0 instead of a division by zero.
    EXPECT_EQ(child.localPosition(), Vector3::forward);
}

TEST_F(TransformTest, ReparentingKeepsTheChosenPose) {
    child.setLocalPosition(Vector3::forward);
    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_EQ(child.localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(child.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child.localRotation(), parent.rotation());

    child.SetParent(&parent, Keep::LocalPose);
    // The kept local (3, 0, 0) is doubled to (6, 0, 0), turned to (0, 0, -6) and moved by 1 along
    // x. The scales multiply: 2 * 2 = 4.
    EXPECT_EQ(child.position(), Vector3(1, 0, -6));
    EXPECT_EQ(child.worldScale(), Vector3(4, 4, 4));
}

TEST_F(TransformTest, RefusesCyclesAndDestroyedParents) {
    parent.SetParent(&child);
    Transform& gone = SceneObject::Create("Gone").transform();
    DestroyNow(gone);
    parent.SetParent(&gone);
    Testing::ExpectError("cannot be put under", 2);
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST_F(TransformTest, ReportsAChangeOnceUntilThePoseIsRead) {
    int reports = 0;
    const std::uint32_t version = child.poseVersion();
    child.onPoseInvalidated.Add([&reports] { ++reports; });
    // Setting the value it already has counts as no change.
    parent.setLocalScale(parent.localScale());
    EXPECT_EQ(child.poseVersion(), version);

    parent.setLocalPosition(Vector3::up);
    parent.setLocalPosition(Vector3::down);
    EXPECT_EQ(reports, 1);
    // Reading the version also counts as reading the pose, so the next change is reported again.
    EXPECT_NE(child.poseVersion(), version);
    parent.setLocalPosition(Vector3::up);
    EXPECT_EQ(reports, 2);
}

TEST_F(TransformTest, KeepsSiblingsInOrder) {
    Transform& second = SceneObject::Create("Second", &parent).transform();
    Transform& third = SceneObject::Create("Third", &parent).transform();
    third.SetAsFirstSibling();
    // An index past the end is cut to the last place.
    child.setSiblingIndex(99);
    EXPECT_EQ(parent.children(), (std::vector<Ref<Transform>>{third, second, child}));
    DestroyNow(third.sceneObject());
    EXPECT_EQ(child.siblingIndex(), 1);
    EXPECT_EQ(child.Find("../Second/."), &second);
    // Parent is a root, so there is nothing above it to search, not even for its own name.
    EXPECT_EQ(parent.Find("../Parent"), nullptr);
}

} // namespace
} // namespace Engine
