/*
 * Runs a path follower over a small grid whose water leaves one winding way from the first row to
 * the last and cuts one cell off. A test first asks for a path and steps the engine until the
 * search is done, then moves the follower by calling its own Step with a time in seconds. That
 * split lets positions be worked out exactly from the speed of 2 units a second.
 */
#include "engine/navigation/GridFixture.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

class Follower : public GridFixture {
protected:
    Follower() {
        _follower.maxSpeed = 2;
        _seeker.traversableTags = {0};
        _follower.Teleport(At(0, 0));
    }

    Vector3 position() const { return _follower.transform().position(); }

    void GoTo(Vector3 end) {
        _follower.SetPath(&PointPath::Construct(position(), end));
        EXPECT_TRUE(_follower.pathPending());
        EXPECT_FALSE(_follower.reachedEndOfPath());
        Step(2);
        EXPECT_FALSE(_follower.pathPending());
    }

    // The members are built in this order, and _seeker needs _follower to exist.
    GridGraph& _graph = MakeGrid({"....~.", "~~~.~~", "....~~"});
    PathFollower& _follower = SpawnComponent<PathFollower>();
    PathSeeker& _seeker = *_follower.GetComponent<PathSeeker>();
};

TEST_F(Follower, MovesOnlyWhenSteppedAndAllowed) {
    GoTo(At(3, 2));
    EXPECT_TRUE(_follower.hasPath());
    EXPECT_EQ(position(), At(0, 0));
    _follower.Step(1);
    EXPECT_EQ(position(), At(2, 0));
    EXPECT_EQ(_follower.velocity(), Vector3(2, 0, 0));

    _follower.isStopped = true;
    _follower.Step(1);
    EXPECT_EQ(_follower.velocity(), Vector3::zero);
    _follower.isStopped = false;
    // From (2, 0) the 2 units of this second go 1 to the corner at x = 3 and 1 along z. Had the
    // stopped second counted, the follower would already be at (3, 2).
    _follower.Step(1);
    EXPECT_EQ(position(), At(3, 1));
    EXPECT_FALSE(_follower.reachedEndOfPath());
    _follower.Step(9);
    EXPECT_EQ(position(), At(3, 2));
    EXPECT_TRUE(_follower.reachedEndOfPath());
}

TEST_F(Follower, CatchesUpWhenWritingIsSwitchedOn) {
    GoTo(At(3, 0));
    _follower.setUpdatePosition(false);
    _follower.Step(9);
    EXPECT_EQ(position(), At(0, 0));
    _follower.setUpdatePosition(true);
    EXPECT_EQ(position(), At(3, 0));

    _follower.transform().setPosition(At(0, 2));
    _follower.setUpdatePosition(true);
    _follower.Step(1);
    EXPECT_EQ(position(), At(0, 2));
}

TEST_F(Follower, EndsOnTheNodeOrAsNearAsTheNodeAllows) {
    _seeker.exactEndPoint = PathSeeker::Exactness::ClosestOnNode;
    // (1.3, 1.2) lies on water in row 1, so the end moves to the open cell in row 0 and stops just
    // inside that cell's edge at z = 1.
    for (const auto& [asked, reached] :
         {std::pair<Vector3, Vector3>{{0.2F, 0, 0.7F}, {0.2F, 0, 0.7F}}, {{1.3F, 0, 1.2F}, {1.3F, 0, 0.995F}}}) {
        GoTo(asked);
        _follower.Step(9);
        EXPECT_EQ(position(), reached);
    }
}

TEST_F(Follower, HasNoPathAfterAnErrorOrATeleport) {
    GoTo(At(5, 0));
    _follower.Step(1);
    EXPECT_FALSE(_follower.hasPath());
    EXPECT_EQ(_seeker.lastPathState(), PathState::Error);

    _follower.setDestination(At(3, 0));
    _follower.Teleport(At(0, 2));
    Step(2);
    _follower.Step(1);
    EXPECT_FALSE(_follower.hasPath() || _follower.pathPending());
    EXPECT_EQ(position(), At(0, 2));
    EXPECT_EQ(PathFinder::PoolSize(TypeOf<PointPath>()), 2);
}

TEST_F(Follower, TakesRoundedCornersWithoutLeavingItsCells) {
    _follower.sceneObject().AddComponent<PathSmoother>();
    GoTo(At(0, 2));
    int steps = 0;
    for (; !_follower.reachedEndOfPath() && steps < 500; ++steps) {
        _follower.Step(0.01F);
        ASSERT_NE(_graph.GetNearest(position()).tag(), kWater);
    }
    // By way of the cell centres the path is 3 + 2 + 3 = 8 units long, or 400 steps of 0.02, so
    // fewer than 390 means that corners were cut.
    EXPECT_LT(steps, 390);
    EXPECT_EQ(position(), At(0, 2));
}

} // namespace
} // namespace Engine
