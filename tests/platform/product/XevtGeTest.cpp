/*
 * Checks the plane geometry: polylines with bulges, segments through three points, extreme points
 * along a direction, joining loose edges into polygons, shifting edges and building shadows. A
 * bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, and it belongs to
 * the vertex where its segment starts. Plane results are mostly lifted to 3D points so that the
 * shared point matchers can compare them.
 */
#include <algorithm>
#include <numbers>

#include "XeVTRoot/XevtGePolygon.h"
#include "tests/support/Drawn.h"
#include "tests/support/KpfStream.h"

namespace {

using namespace XevtGe;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

constexpr double kPi = std::numbers::pi;

GzGePoint3dArray Lifted(const GzGePoint2dArray& points) {
  GzGePoint3dArray lifted(points.size());
  std::ranges::transform(points, lifted.begin(), [](const GzGePoint2d& point) { return gzgeTo3d(point); });
  return lifted;
}

GzGePoint3dArray Corners(const Polygon& polygon) { return Lifted(polygon.GetPointsArray()); }

// Reversing the points flips the winding, which lets a test run the same outline both ways round.
Polygon PolygonOf(GzGePoint2dArray points, bool reversed = false) {
  if (reversed) std::ranges::reverse(points);
  return Polygon(Polyline(std::move(points)));
}

TEST(XevtGe, PolylinesJoinAndDivide) {
  // The bulge 0.7 sits on the last vertex, where no segment starts, so it makes no arc. Appending
  // the half circle at that vertex replaces it with 1.
  Polyline outline({{-2, 0}, {1, 0}}, {0, 0.7});
  EXPECT_FALSE(outline.HasAnyArc());
  outline.AppendPolyline(Polyline(Segment{{1, 0}, {-1, 0}, 1}));
  // This piece starts at (-1, -1) while the outline ends at (-1, 0), so a straight segment is
  // expected to bridge the gap.
  outline.AppendPolyline(Polyline(Segment{{-1, -1}, {-2, 0}, 0}));
  EXPECT_EQ(outline, Polyline({{-2, 0}, {1, 0}, {-1, 0}, {-1, -1}, {-2, 0}}, {0, 1, 0, 0, 0}));

  // The limit is the bulge of a 60 degree arc, tan 15, so the half circle falls into three arcs.
  // The small addition keeps rounding from forcing a fourth.
  outline.DivideArcSegments(std::tan(kPi / 12) + g_eps.Math());
  EXPECT_THAT(Lifted(outline.Points()),
              AreNear({{-2, 0}, {1, 0}, {0.5, 0.86603}, {-0.5, 0.86603}, {-1, 0}, {-1, -1}, {-2, 0}}));
  const auto sixth = DoubleNear(0.26795, kNearby);
  EXPECT_THAT(outline.Bulges(false), ElementsAre(0, sixth, sixth, sixth, 0, 0));
}

TEST(XevtGe, OutlinesAndPathsFileThemselves) {
  const Stream outline{2, 1.0, 2.0, 0.5, 3.0, 4.0, 0.0};
  Polyline polyline({{9, 9}}, {1});
  EXPECT_EQ(Read(outline, polyline), Gzad::eOk);
  EXPECT_EQ(polyline, Polyline(Segment{{1, 2}, {3, 4}, 0.5}));
  EXPECT_EQ(Written(polyline), outline);
  // The count promises two billion vertices but the data ends after one number; the read must
  // report that.
  EXPECT_EQ(Read({2'000'000'000, 1.0}, polyline), Gzad::eEndOfFile);

  const GzGePoint3d a{1, 0, 5}, b{0, 1, 5}, c{-1, 0, 5};
  SingleSegment3d path;
  // The leading flag tells an arc, filed with three points, from a line, filed with two. These
  // three points form a half circle once the common height 5 is dropped, hence bulge 1.
  EXPECT_EQ(Read({true, a, b, c}, path), Gzad::eOk);
  EXPECT_DOUBLE_EQ(path.CastXY().GetBulge(), 1);
  EXPECT_EQ(Read({false, a, c}, path), Gzad::eOk);
  EXPECT_TRUE(path.CastXY().IsLineSegment());
  EXPECT_EQ(Written(path), (Stream{false, a, c}));
}

TEST(XevtGe, PerpendicularsStayOnOneSide) {
  SingleSegment2d arc;
  arc.Set({0, 5}, {3, 4}, {5, 0});
  GzGeVector2d start, middle, end;
  arc.GetPerpVectors(start, middle, end);
  const GzGePoint2d origin;
  EXPECT_THAT(Lifted({origin + start, origin + middle, origin + end}), AreNear({{0, 1}, {0.70711, 0.70711}, {1, 0}}));
  // The point (-6, 8) projects onto the full circle of radius 5 at (-3, 4), which is off the arc.
  // With false the nearer end (0, 5) is given; with true the arc is extended to reach (-3, 4).
  EXPECT_THAT(Lifted({arc.GetMiddlePoint(), arc.GetClosestPoint({-6, 8}, false), arc.GetClosestPoint({-6, 8}, true)}),
              AreNear({{3.53553, 3.53553}, {0, 5}, {-3, 4}}));
}

TEST(XevtGe, FarthestPointsNeedSpread) {
  GzGePoint2d least, greatest;
  // Along (-3, 0) the products are -3, -12 and 6, so the least belongs to (4, 0) and the greatest
  // to (-2, 1). The refused calls below must leave both results alone.
  EXPECT_TRUE(FindFahrestPoints({{1, 9}, {4, 0}, {-2, 1}}, {-3, 0}, least, greatest));
  EXPECT_FALSE(FindFahrestPoints({{1, 9}, {1, 0}}, {1, 0}, least, greatest));
  EXPECT_FALSE(FindFahrestPoints({{1, 9}, {4, 0}}, {0, 0}, least, greatest));
  EXPECT_FALSE(FindFahrestPoints({}, {1, 0}, least, greatest));
  EXPECT_THAT(Lifted({least, greatest}), AreNear({{4, 0}, {-2, 1}}));
}

TEST(XevtGe, CreatorFindsEachClosedOutlineOnce) {
  PolygonCreator creator;
  // The triangle's edges are mixed with two dangling edges, a lone one and a second copy of the
  // bottom edge in the opposite direction.
  const Segment edges[] = {{{9, 9}, {4, 4}}, {{0, 0}, {4, 0}}, {{4, 4}, {7, 5}},  {{0, 0}, {4, 4}, 0.5},
                           {{4, 0}, {0, 0}}, {{4, 4}, {4, 0}}, {{30, 0}, {31, 0}}};
  for (const Segment& edge : edges) creator.AddPolyline(Polyline(edge));
  creator.AddPolyline(Polyline({{20, 0}, {22, 0}, {22, 2}, {20, 0}}));
  // The previous triangle again, with another start and the opposite winding; it must not give a
  // polygon of its own.
  creator.AddPolyline(Polyline({{22, 2}, {22, 0}, {20, 0}, {22, 2}}));
  creator.AddPolyline({});
  // Doubles go before joining; otherwise the two copies of the bottom edge could close on each
  // other.
  creator.RemoveOverlappedPolylines();
  creator.JoinIntoPolygons();

  ASSERT_THAT(creator.GetPolygons(), SizeIs(2));
  // The arc is walked from (4, 4) to (0, 0), against its own direction, so its bulge changes sign
  // to -0.5.
  EXPECT_EQ(creator.GetPolygons()[0].GetPolyline(), Polyline({{4, 4}, {0, 0}, {4, 0}}, {-0.5, 0, 0}));
  EXPECT_THAT(Corners(creator.GetPolygons()[1]), AreNear({{20, 0}, {22, 0}, {22, 2}}));
}

TEST(XevtGe, EdgesShiftInwardsForEitherWinding) {
  for (const bool reversed : {false, true}) {
    Polygon corner = PolygonOf({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, reversed);
    EXPECT_TRUE(corner.ShiftEdges(-1));
    // The arms, 4 wide at first, are now 2 wide, so another -1 would leave them no width. A
    // refused shift must also leave the polygon unchanged.
    for (const double impossible : {-1.0, -1.5, -1e300, HUGE_VAL, std::nan("")}) {
      EXPECT_FALSE(corner.ShiftEdges(impossible)) << impossible;
    }
    EXPECT_THAT(Corners(corner), AreNearInAnyOrder({{1, 1}, {9, 1}, {9, 3}, {3, 3}, {3, 9}, {1, 9}}));
  }

  Polygon disc(Polyline({{100, 0}, {-100, 0}}, {1, 1}));
  ASSERT_TRUE(disc.ShiftEdges(10));
  EXPECT_THAT(disc.GetPointsArray(), SizeIs(CircleApproxNum()));
  EXPECT_THAT(Corners(disc),
              Each(testing::ResultOf([](const GzGePoint3d& p) { return p.distanceTo({}); }, DoubleNear(110, 0.02))));
}

TEST(XevtGe, ShadowTapersFromTheLitCorner) {
  // A line at 15 degrees from a corner of the square meets the diagonal 10 tan 15 / (1 + tan 15) from the sides.
  constexpr double kInset = 2.11325;
  const GzGePoint2dArray square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const struct {
    // With light (1, 1) at 45 degrees the inner point would be (5, 5), which lies on the line
    // between its neighbours, so three corners remain. Light square to a side gives a triangle
    // whose tip is 5 tan 15 = 1.33975 deep.
    GzGeVector2d light;
    double angle;
    GzGePoint3dArray corners;
  } cases[] = {{{1, -1}, kPi / 12, {{0, 0}, {0, 10}, {10, 10}, {kInset, 10 - kInset}}},
               {{-1, 1}, kPi / 12, {{0, 0}, {10, 0}, {10, 10}, {10 - kInset, kInset}}},
               {{1, 1}, kPi / 4, {{0, 0}, {10, 0}, {0, 10}}},
               {{1, 0}, kPi / 12, {{0, 0}, {0, 10}, {1.33975, 5}}}};
  for (const bool reversed : {false, true}) {
    Polygon shadow;
    for (const auto& row : cases) {
      EXPECT_TRUE(PolygonOf(square, reversed).MakeShadow(shadow, row.light, row.angle));
      EXPECT_THAT(Corners(shadow), AreNearInAnyOrder(row.corners));
    }
    EXPECT_FALSE(PolygonOf(square).MakeShadow(shadow, {0, 0}, kPi / 12));
    EXPECT_FALSE(PolygonOf(square).MakeShadow(shadow, {1, 1}, 0));
    // The three points lie on one line, so the outline has no area to shade, whatever the light.
    EXPECT_FALSE(PolygonOf({{0, 0}, {1, 1}, {5, 5}}).MakeShadow(shadow, {1, -1}, kPi / 12));
    EXPECT_FALSE(PolygonOf({{0, 0}, {1, 1}, {5, 5}}).MakeShadow(shadow, {1, 1}, kPi / 12));
  }
}

}  // namespace
