/*
 * Checks cubic splines from the bare mathematics up to the components that travel along them or
 * map positions back onto them. A parameter t counts nodes: its whole part picks the segment and
 * its fraction the place within it, so 1.5 is halfway between the second and third nodes. A Spline
 * samples a cache that must be taken again after its nodes change, and a SplinePosition loads one
 * segment from it at a time. SplineFollower turns t into a transform, while SplineMapper goes the
 * other way and finds t for a given position.
 */
#include "engine/render/DebugShapes.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/SplinePosition.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

MATCHER_P(Near, expected, "") {
    // Compares by distance, as results of the curve arithmetic may differ from the exact point in
    // their last digits.
    return Vector3::Distance(arg, expected) < 1e-4F;
}

class SplineTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    /// Nodes at the points, each with control points a third of the way to its neighbours.
    static Spline& StraightSpline(std::vector<Vector3> points) {
        // With control points at the thirds, a straight segment is run through at constant speed.
        // From 0 to 3 they lie at 1 and 2, so the position is 3t and the tangent is 3, which lets
        // the tests state exact numbers. The first and last nodes have no neighbour on one side,
        // so that control point falls on the node itself.
        Spline& spline = SpawnComponent<Spline>("Path");
        for (std::size_t i = 0; i < points.size(); ++i) {
            SplineNode& node = spline.AddPoint(points[i]);
            const Vector3 next = i + 1 < points.size() ? points[i + 1] : points[i];
            const Vector3 previous = i > 0 ? points[i - 1] : points[i];
            node.setGlobalCPForward(points[i] + (next - points[i]) / 3);
            node.setGlobalCPBack(points[i] + (previous - points[i]) / 3);
        }
        // Sampling reads the cache, not the nodes, so without this call the new points would not
        // be seen.
        spline.Cache();
        return spline;
    }

    static SplineMapper& MapperThrough(std::vector<Vector3> points, Spline* target = nullptr) {
        SplineMapper& mapper = SpawnComponent<SplineMapper>("Mapper");
        for (std::size_t i = 0; i < points.size(); ++i)
            mapper.AddNodeAt(static_cast<int>(i), points[i]);
        mapper.targetSpline = target;
        return mapper;
    }
};

TEST(SplineMathTest, TheThirdDerivativeIsConstantOverASegment) {
    // The third derivative is six times d - 3c + 3b - a. Evenly spaced values give 3 - 6 + 3 - 0 =
    // 0, and a lone 1 at the end gives 6.
    EXPECT_EQ(SplineMath::BezierDddt(0.0F, 1.0F, 2.0F, 3.0F), 0);
    EXPECT_EQ(SplineMath::BezierDddt(0.0F, 0.0F, 0.0F, 1.0F), 6);
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8. So x is 3/8 + 1/8 = 0.5 and y is 3/8 +
    // 3/8 = 0.75.
    EXPECT_EQ(SplineMath::Bezier(Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, 0.5F),
              (Vector2{0.5F, 0.75F}));
    EXPECT_FLOAT_EQ(SplineMath::BezierDdt(0.0F, 0.0F, 0.0F, 1.0F, 1), 6);
    Vector3 tangent;
    SplineMath::Bezier(Vector3::zero, Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{3, 0, 0}, 0.25F, tangent);
    EXPECT_THAT(tangent, Near(Vector3{3, 0, 0}));
}

TEST_F(SplineTest, ASplineSamplesItsCacheAndClampsItsParameter) {
    Spline& spline = SpawnComponent<Spline>("Path");
    EXPECT_EQ(spline.Sample(0.3F), spline.transform().position()) << "an empty spline stands at its object";
    // The object is raised to height 5, yet the points below are sampled at height 0 later on,
    // which shows that AddPoint takes world positions.
    spline.transform().setPosition({0, 5, 0});
    SplineNode& first = spline.AddPoint({0, 0, 0});
    SplineNode& second = spline.AddPoint({3, 0, 0});
    first.setGlobalCPForward({1, 0, 0});
    second.setGlobalCPBack({2, 0, 0});
    EXPECT_EQ(spline.Sample(0.5F), Vector3::zero) << "nothing is cached yet";
    EXPECT_EQ(second.transform().parent(), &spline.transform());
    EXPECT_EQ(second.sceneObject().name(), "SplinePoint");

    spline.Cache();
    Vector3 tangent;
    EXPECT_THAT(spline.Sample(0.5F, tangent), Near(Vector3{1.5F, 0, 0}));
    EXPECT_THAT(tangent, Near(Vector3{3, 0, 0}));
    EXPECT_THAT(spline.SampleDt(0.5F), Near(Vector3{3, 0, 0}));
    // A parameter outside the range is clamped to the nearest end. Past the last node the position
    // is that node and the tangent is zero, so a caller cannot take a direction from it there.
    EXPECT_EQ(spline.Sample(-2), Vector3::zero);
    EXPECT_EQ(spline.Sample(1), (Vector3{3, 0, 0}));
    EXPECT_EQ(spline.Sample(7, tangent), (Vector3{3, 0, 0}));
    EXPECT_EQ(tangent, Vector3::zero);

    spline.AddPointAt(0, {-9, 0, 0});
    EXPECT_EQ(spline.Sample(0), Vector3::zero) << "the cache holds until it is taken again";
    spline.Cache();
    EXPECT_EQ(spline.Sample(0), (Vector3{-9, 0, 0}));
    EXPECT_EQ(spline.GetClampedNode(-1), spline.GetClampedNode(0));
    EXPECT_EQ(spline.GetClampedPoint(99).position, (Vector3{3, 0, 0}));

    // Destroying a node's object does not tell the spline, which drops the missing node at the
    // next Cache.
    DestroyNow(first.sceneObject());
    spline.Cache();
    EXPECT_EQ(spline.pointCount(), 2) << "a node that has gone is dropped";
    // The point leaves the list, and its object is gone from the spline's children after the step.
    spline.RemovePointAt(0);
    Step();
    EXPECT_EQ(spline.pointCount(), 1);
    EXPECT_EQ(spline.transform().childCount(), 1);
}

TEST_F(SplineTest, APositionReloadsItsSegmentOnlyWhenItLeavesIt) {
    Spline& spline = StraightSpline({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    SplinePosition position;
    // The tracking degree decides how many derivatives are computed. This one goes as far as the
    // third, so all the getters below have values.
    position.setTrackingDegree(SplineTrackingDegree::DeltaAcceleration);
    position.setSpline(&spline);
    position.SetT(0.9F);
    EXPECT_THAT(position.position(), Near(Vector3{2.7F, 0, 0}));
    EXPECT_THAT(position.dt(), Near(Vector3{3, 0, 0}));
    EXPECT_THAT(position.ddt(), Near(Vector3::zero));
    EXPECT_THAT(position.dddt(), Near(Vector3::zero));

    // The nodes move, and the segment that is loaded does not see it.
    spline.transform().setPosition({0, 10, 0});
    spline.Cache();
    position.SetT(0.5F);
    EXPECT_THAT(position.position(), Near(Vector3{1.5F, 0, 0}));
    // Moving from 0.5 to 1.1 enters the second segment, which is read afresh and so has the new
    // height of 10. ForceSetT then goes back to the first segment, now at that height too.
    position.SetT(1.1F);
    EXPECT_THAT(position.position(), Near(Vector3{3.3F, 10, 0}));
    position.ForceSetT(0.5F);
    EXPECT_THAT(position.position(), Near(Vector3{1.5F, 10, 0}));

    position.SetT(2);
    EXPECT_THAT(position.position(), Near(Vector3{6, 10, 0})) << "the last node pairs with itself";
    EXPECT_EQ(position.t(), 2);
    // The parameter is clamped to the last node, index 2. A position without a spline has nothing
    // to clamp against, so further down it keeps 5 and stands at zero.
    position.SetT(99);
    EXPECT_EQ(position.t(), 2);

    SplinePosition lowDegree;
    lowDegree.setSpline(&spline);
    lowDegree.SetT(0.5F);
    EXPECT_EQ(lowDegree.dt(), Vector3::zero) << "derivatives that are not tracked are not computed";
    SplinePosition alone;
    alone.SetT(5);
    EXPECT_EQ(alone.t(), 5);
    EXPECT_EQ(alone.position(), Vector3::zero);
}

TEST_F(SplineTest, AFollowerMovesByDistanceAndFacesAlongTheCurve) {
    Spline& spline = StraightSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    SplineFollower& follower = SpawnComponent<SplineFollower>("Rider");
    follower.SetSpline(&spline);
    // The first segment is 4 long and run at constant speed, so one unit of t covers a distance of
    // 4. Moving by 2 therefore adds 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(follower.linearVelocityCoefficient(), 4);
    follower.MoveByDistance(2);
    EXPECT_FLOAT_EQ(follower.t(), 0.5F);
    follower.MoveByDistance(-1);
    follower.MoveByDistance(0);
    EXPECT_FLOAT_EQ(follower.t(), 0.5F) << "it goes forward only";
    EXPECT_THAT(follower.pos(), Near(Vector3::zero)) << "the position waits for the next tick";
    // Two steps are needed: UpdateTick computes the position for the current t, and SetTransform
    // writes it to the object.
    follower.UpdateTick();
    follower.SetTransform();
    EXPECT_THAT(follower.transform().position(), Near(Vector3{2, 0, 0}));
    EXPECT_EQ(follower.transform().rotation(), Quaternion::identity) << "it turns only when asked";

    // With "_enforceEachFrame" the follower moves its object by itself, so a Step takes the place
    // of the two calls above. It starts in the middle of the first segment, which runs along x.
    SplineFollower& turning = *Spawn(R"({ "components": [ { "type": "SplineFollower", "_t": 0.5,
        "_enforceEachFrame": true, "_enforceRotation": true } ] })")
                                   .GetComponent<SplineFollower>();
    turning.SetSpline(&spline);
    Step();
    EXPECT_THAT(turning.transform().forward(), Near(Vector3{1, 0, 0}));
    EXPECT_THAT(turning.transform().position(), Near(Vector3{2, 0, 0}));
    // The middle of the second segment, which runs from (4, 0, 0) to (4, 0, 4), so the follower
    // turns to face along z.
    turning.MoveToT(1.5F);
    Step();
    EXPECT_THAT(turning.transform().forward(), Near(Vector3{0, 0, 1}));
    EXPECT_THAT(turning.ddp(), Near(Vector3::zero));

    // Where the curve stands still, the follower keeps its rotation.
    turning.MoveToT(2);
    Step();
    EXPECT_THAT(turning.transform().forward(), Near(Vector3{0, 0, 1}));
    // MoveByT simply adds, 2 + 5 = 7. Moving by a distance has to look at the curve and brings t
    // back to the last node.
    turning.MoveByT(5);
    EXPECT_EQ(turning.t(), 7) << "its own t is not clamped";
    turning.MoveByDistance(1);
    EXPECT_EQ(turning.t(), 2);
}

TEST_F(SplineTest, AMapperProjectsOntoTheSegmentNearestToThePosition) {
    SplineMapper& mapper = MapperThrough({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    struct Case {
        Vector3 position;
        float maxDist;
        float t;
    };
    // Projecting (15, 3, 0) lands halfway along the second segment, so t is 1.5. The distance is
    // 3, so a limit of 2 turns the answer into -1, while a negative limit means none. Positions
    // beyond either end map to that end.
    const Case cases[] = {
        {{15, 3, 0}, -1, 1.5F}, {{-5, 0, 0}, -1, 0},   {{25, 0, 0}, -1, 2}, {{15, 3, 0}, 2, -1},
        {{15, 1, 0}, 2, 1.5F},  {{4, 0, 9}, -1, 0.4F}, {{-5, 9, 0}, 2, -1}, {{10, 0, 0}, -1, 1},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(mapper.GetMappedT(test.position, 0, -1, true, test.maxDist), test.t, 1e-5F)
            << test.position.ToString() << ' ' << test.maxDist;
    // Leaving out z ignores the 90 units to the path, so the point is within the limit of 2 and
    // maps to 4 / 10 of the first segment.
    EXPECT_NEAR(mapper.GetMappedT({4, 0, 90}, 0, -1, false, 2), 0.4F, 1e-5F) << "without z";

    EXPECT_THAT(mapper.GetPositionForT(1.25F), Near(Vector3{12.5F, 0, 0}));
    EXPECT_THAT(mapper.GetPositionForT(9), Near(Vector3{20, 0, 0}));
    // A single point has no segment to project onto, and the result is 0.
    EXPECT_EQ(MapperThrough({{3, 0, 0}}).GetMappedT({9, 9, 9}, 0, -1, true, -1), 0);
}

TEST_F(SplineTest, ALinearMapperStopsAtThePointThatIsNotCloser) {
    // The path doubles back, so that the search from the start meets a farther point before the nearest one.
    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, 0, 1}, {0, 0, 1}, {-10, 0, 1}};
    SplineMapper& linear = MapperThrough(points);
    // From point 0, about 8 away, the next point is 18 away, so the search stops there at 0.
    // Started at point 3 it sees 18, 8 and 2, ends at the last point and projects onto the segment
    // before it: 4 + 8 / 10 = 4.8.
    EXPECT_NEAR(linear.GetMappedT({-8, 0, 1}, 0, -1, true, -1), 0, 1e-5F);
    EXPECT_NEAR(linear.GetMappedT({-8, 0, 1}, 3, -1, true, -1), 4.8F, 1e-5F);
    EXPECT_NEAR(linear.GetMappedT({-8, 0, 1}, 2, 4, true, -1), 4, 1e-5F) << "the window ends the search";

    // With "_linear" off all points are compared, so even a search from 0 gets past the far
    // stretch and finds 4.8.
    SplineMapper& exhaustive =
        *Spawn(R"({ "components": [ { "type": "SplineMapper", "_linear": false } ] })").GetComponent<SplineMapper>();
    for (std::size_t i = 0; i < points.size(); ++i)
        exhaustive.AddNodeAt(static_cast<int>(i), points[i]);
    EXPECT_NEAR(exhaustive.GetMappedT({-8, 0, 1}, 0, -1, true, -1), 4.8F, 1e-5F);
}

TEST_F(SplineTest, AMapperBoundsItsPointsAndDropsThoseTooCloseTogether) {
    SplineMapper& mapper = MapperThrough({{0, 0, 0}, {10, 4, 0}, {10.01F, 4, 0}, {20, 0, 0}});
    // A child that is no node. It must not count towards the bounds, and the validation below
    // marks it by name as unused.
    SceneObject::Create("Stray", &mapper.transform());
    Step(3);
    EXPECT_EQ(mapper.bounds().center, (Vector3{10, 2, 0}));
    // The points span 20 by 4 by 0. The box is larger by 4, 2 and 10 around the same centre, so
    // even a flat path has a volume.
    EXPECT_EQ(mapper.bounds().size(), (Vector3{24, 6, 10}));

    // Drawn for developers, also where the spline has fewer nodes than the path has points.
    Spline& path = StraightSpline({{0, 0, 0}, {5, 0, 0}});
    SplineMapper& drawn = *Spawn(R"({ "components": [ { "type": "SplineMapper", "_alwaysDrawGizmos": true } ] })")
                               .GetComponent<SplineMapper>();
    for (int i = 0; i < 3; ++i)
        drawn.AddNodeAt(i, {static_cast<float>(i), 1, 0});
    drawn.targetSpline = &path;
    DebugShapes::setIsEnabled(true);
    // The third mapper point has no partner on the two-node path. Drawing two frames has only to
    // get through that without failing.
    Step(2);

    // The third point is 0.01 from the second and is dropped. The earlier of the two stays, so
    // node 1 is still at x = 10.
    mapper.ValidateSplineMapper();
    EXPECT_EQ(mapper.nodeCount(), 3);
    EXPECT_EQ(mapper.nodes()[1]->position(), (Vector3{10, 4, 0}));
    EXPECT_TRUE(SceneObject::Find("Stray Unused"));
}

} // namespace
} // namespace BrindleTools
