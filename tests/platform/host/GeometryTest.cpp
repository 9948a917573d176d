/*
 * Checks where curves meet, first as bare geometry and then as drawing entities. The curve tests
 * compare the points that intersectWith returns, while the entity tests add the choice of which
 * side may be extended, the projection onto a plane and the status codes. Most circles have radius
 * 5 and are cut at 3 or 4 from the centre, so the expected points follow from the 3-4-5 triangle
 * and can be worked out by hand.
 */
#include <numbers>

#include "Tessary/GzDbHatch.h"
#include "Tessary/GzDbText.h"
#include "tests/support/Drawn.h"
#include "tests/support/HostTest.h"

namespace {

using testing::IsEmpty;

constexpr double kPi = std::numbers::pi;
constexpr GzGeVector3d kUp{0, 0, 1};

TEST(Curves, MeetOnlyWhereBothRun) {
  const GzGeCircArc3d upperHalf({5, 0}, {0, 5}, {-5, 0});
  const GzGeCircArc3d circle = GzGeCircArc3d::circle({}, kUp, 5);
  // Runs each pair in both orders, since the result must not depend on which curve is asked. An
  // empty list means that the curves must give no point at all.
  const auto expect = [](const char* name, const GzGeCurve3d& a, const GzGeCurve3d& b, const GzGePoint3dArray& points) {
    SCOPED_TRACE(name);
    EXPECT_THAT(a.intersectWith(b), AreNearInAnyOrder(points));
    EXPECT_THAT(b.intersectWith(a), AreNearInAnyOrder(points));
  };
  expect("ahead of a ray", GzGeRay3d({1, 1}, {2, 0}), GzGeLine3d({9, 7}, {0, 1}), {{9, 1}});
  expect("behind a ray", GzGeRay3d({1, 1}, {2, 0}), GzGeLine3d({0, 7}, {0, 1}), {});
  expect("crossing segments", GzGeLineSeg3d({0, 0}, {4, 2}), GzGeLineSeg3d({0, 2}, {4, 0}), {{2, 1}});
  // The crossing falls exactly on the segment's end, so the end belongs to the segment. The next
  // row misses its end by 0.001 and must find nothing, which bounds any tolerance from above.
  expect("at an end", GzGeLineSeg3d({0, 0}, {0.3, 0.1}), GzGeLine3d({0.3, 7}, {0, 1}), {{0.3, 0.1}});
  expect("beyond an end", GzGeLineSeg3d({0, 0}, {3, 1}), GzGeLine3d({3.001, 7}, {0, 1}), {});
  expect("overlapping", GzGeLineSeg3d({0, 0}, {4, 0}), GzGeLineSeg3d({1, 0}, {6, 0}), {});
  expect("skew", GzGeLine3d({0, 0, 1}, {1, 0}), GzGeLine3d({0, 0}, {0, 1}), {});
  expect("without length", GzGeLineSeg3d({1, 0}, {1, 0}), GzGeLine3d({0, 0}, {1, 0}), {});
  // At y + 2100 the first segment is 0.3 of the way along, so x is 0.3 * 3000 = 900 past its
  // start. The large coordinates leave few digits for the fraction.
  expect("far from the origin", GzGeLineSeg3d({7e8 + 0.1, 3e8}, {7e8 + 3000.1, 3e8 + 7000}),
         GzGeLineSeg3d({7e8 + 0.1, 3e8 + 2100}, {7e8 + 1800.1, 3e8 + 2100}), {{7e8 + 900.1, 3e8 + 2100}});
  expect("secant", upperHalf, GzGeLine3d({0, 3}, {1, 0}), {{4, 3}, {-4, 3}});
  expect("one on the arc", upperHalf, GzGeLine3d({3, 0}, {0, 1}), {{3, 4}});
  expect("arc's ends", upperHalf, GzGeLine3d({0, 0}, {1, 0}), {{5, 0}, {-5, 0}});
  expect("off the arc", upperHalf, GzGeLine3d({0, -3}, {1, 0}), {});
  // The direction (4, -3) is at right angles to the radius (3, 4), so the two roots fall together
  // and must be given as one point.
  expect("tangent", circle, GzGeLine3d({3, 4}, {4, -3}), {{3, 4}});
  expect("piercing", circle, GzGeLine3d({3, 4, 9}, kUp), {{3, 4}});
  expect("two circles", circle, GzGeCircArc3d::circle({6, 0}, kUp, 5), {{3, 4}, {3, -4}});
  expect("touching inside", circle, GzGeCircArc3d::circle({3, 0}, kUp, 2), {{5, 0}});
  // Both curves lie on the same circle. A shared stretch has no single crossing, so it gives no
  // points, as with the overlapping segments above.
  expect("concentric", circle, upperHalf, {});
  expect("upright circle", circle, GzGeCircArc3d::circle({3, 0}, {1, 0, 0}, 4), {{3, 4}, {3, -4}});
}

TEST(Curves, ArcThroughThreePointsFollowsThem) {
  // Runs from 90 degrees clockwise through 0 to 180, three quarters of a turn, so the normal
  // points down. Two thirds of that sweep is half a turn, which ends at (1, -4).
  const GzGeCircArc3d clockwise({1, 6}, {6, 1}, {-4, 1});
  EXPECT_THAT(clockwise.center(), IsNear({1, 1}));
  EXPECT_EQ(clockwise.normal(), -kUp);
  EXPECT_DOUBLE_EQ(clockwise.sweep(), 1.5 * kPi);
  EXPECT_THAT(clockwise.pointAt(2.0 / 3), IsNear({1, -4}));
  EXPECT_THAT(clockwise.closestPointTo({7, 9, 3}), IsNear({4, 5}));
  // This point faces the quarter that the arc leaves out, so the nearer end is the answer and not
  // a point of the full circle.
  EXPECT_THAT(clockwise.closestPointTo({-9, 3}), IsNear({-4, 1}));
  EXPECT_THAT(GzGeCircArc3d::fromBulge({1, 6}, {-4, 1}, clockwise.bulge()).center(), IsNear({1, 1}));

  // The middle point lies between the ends, on the start, or beyond the end. None of these defines
  // a circle, so the arc acts as the straight segment between its ends, with a zero normal.
  for (const GzGePoint3d through : {GzGePoint3d{1, 0}, GzGePoint3d{0, 0}, GzGePoint3d{9, 0}}) {
    const GzGeCircArc3d straight({0, 0}, through, {4, 0});
    EXPECT_EQ(straight.normal(), GzGeVector3d{});
    EXPECT_EQ(straight.bulge(), 0);
    EXPECT_THAT(straight.intersectWith(GzGeLine3d({3, 5}, {0, 1})), AreNear({{3, 0}}));
  }
}

using EntityIntersection = HostTest;

TEST_F(EntityIntersection, ExtendsOnlyTheSideThatIsAskedFor) {
  const GzDbLine line({0, 3}, {1, 3});
  const GzDbArc rightHalf({}, kUp, 5, 1.5 * kPi, 0.5 * kPi);
  const GzDbLine leftward({0, 3}, {-9, 3});
  EXPECT_THAT(Intersections(line, rightHalf), IsEmpty());
  EXPECT_THAT(Intersections(line, rightHalf, GzDb::kExtendThis), AreNear({{4, 3}}));
  EXPECT_THAT(Intersections(rightHalf, line, GzDb::kExtendArg), AreNear({{4, 3}}));
  EXPECT_THAT(Intersections(leftward, rightHalf, GzDb::kExtendArg), AreNear({{-4, 3}}));
  EXPECT_THAT(Intersections(line, rightHalf, GzDb::kExtendBoth), AreNearInAnyOrder({{4, 3}, {-4, 3}}));

  const GzDbPolyline hook({{0, 0}, {2, 0}, {2, 2}, {1, 2}});
  // Only the first and last segments grow, each outward from its free end: the first back along y
  // = 0, the last on along y = 2. The next row shows that the upright middle segment stays as it
  // is.
  EXPECT_THAT(Intersections(hook, GzDbXline({-5, 0}, {0, 1}), GzDb::kExtendThis), AreNear({{-5, 0}, {-5, 2}}));
  EXPECT_THAT(Intersections(hook, GzDbXline({0, 7}, {1, 0}), GzDb::kExtendThis), IsEmpty());
  EXPECT_THAT(Intersections(hook, GzDbXline({2, 0}, {1, 1})), AreNear({{2, 0}})) << "a corner counts once";
  // Bulge 1 is a half circle run anticlockwise from (0, 0) to (2, 0), so it dips to (1, -1). The
  // second side closes the loop along y = 0.
  EXPECT_THAT(Intersections(GzDbHatch({{{{{0, 0}, {2, 0}}, {1, 0}}}, 0}), GzDbXline({1, 0}, {0, 1})),
              AreNear({{1, -1}, {1, 0}}));
  EXPECT_THAT(Intersections(line, GzDbText({0, 2.5}, L"text", {}, 1, 0)), IsEmpty());
}

TEST_F(EntityIntersection, ProjectsOntoThePlaneAndKeepsEarlierPoints) {
  const GzDbLine raised({0, 3, 2}, {9, 3, 7});
  const GzDbCircle circle({0, 0, -1}, kUp, 5);
  EXPECT_THAT(Intersections(raised, circle), IsEmpty());

  // The point already in the array must survive, as results are appended. The refused calls below,
  // with a tilted plane and with no entity, must add nothing.
  GzGePoint3dArray points{{8, 8}};
  EXPECT_EQ(raised.intersectWith(&circle, GzDb::kOnBothOperands, GzGePlane{}, points), Gzad::eOk);
  EXPECT_EQ(raised.intersectWith(&circle, GzDb::kOnBothOperands, GzGePlane{{}, {0, 1, 1}}, points),
            Gzad::eNotApplicable);
  EXPECT_EQ(raised.intersectWith(nullptr, GzDb::kOnBothOperands, points), Gzad::eInvalidInput);
  EXPECT_THAT(points, AreNear({{8, 8}, {4, 3, 0}}));
}

}  // namespace
