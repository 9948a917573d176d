/*
 * Builds plate, level and hole marks through shared helpers, draws them into a list of primitives
 * and compares that list with hand-computed geometry. Each draw starts from the mark's current
 * fields, so a test changes a field and draws again instead of building a new mark. The plate and
 * hole tests pin down shapes, grips and filed streams for one kind of mark at a time. The tests on
 * EveryMark then pass a fixed set of marks through copying, filing, undo and damaged data. The
 * last test draws the kinds side by side and writes the picture to disk.
 */
#include <cstdlib>
#include <limits>
#include <numbers>

#include "XEVTKemRoot/XevtDrawContext.h"
#include "XEVTSymbolObj/plates/XevtPseudoDiMainDirection.h"
#include "XevtDrawingObj/XevtDbInfo.h"
#include "tests/_Xevt/XEVTSymbolObj/Marks.h"

namespace {

using std::numbers::pi;
using testing::_;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using XevtGe::Polyline;
using PlateSymbol = XevtSymbolPlateMainDirection;

using Plates = MarkTest;

// Matchers are listed in drawing order, which is part of what is tested: each arm is followed by
// its barb, and the arms go counter-clockwise from the main direction. An arm is half a cross size
// long, so size 10 reaches from (10, 20) to (10, 25) and size 6 reaches to (7, 20). The barb does
// not shrink with the shorter arm: it goes 1 back from the tip and 0.5 to the left of the arm's
// direction in both.
TEST_F(Plates, DrawsAnArmForEachDirection) {
  PlateSymbol plate = Plate(0, {10, 20}, pi / 2);
  plate.SetCrossSize2(6, false);
  const PrimitiveMatcher up = IsPolyline({{10, 20}, {10, 25}});
  const PrimitiveMatcher down = IsPolyline({{10, 20}, {10, 15}});
  EXPECT_THAT(Drawn(plate), ElementsAre(up, IsPolyline({{10, 25}, {9.5, 24}}), IsPolyline({{10, 20}, {7, 20}}),
                                        IsPolyline({{7, 20}, {8, 19.5}}), down, IsPolyline({{10, 15}, {10.5, 16}}),
                                        IsPolyline({{10, 20}, {13, 20}}), IsPolyline({{13, 20}, {12, 20.5}})));
  // Types 0 and 2 keep the two arms along the main direction and drop the cross arms. The grip of
  // the second size disappears with them, so grip index 2 exists only while the cross arms are
  // shown.
  for (const int type : {0, 2}) {
    plate.SetSymbolType(static_cast<PlateSymbol::SymbolTypeEnum>(type));
    EXPECT_THAT(Drawn(plate), ElementsAre(up, _, down, _));
    EXPECT_THAT(Grips(plate), AreNear({{10, 20}, {10, 25}}));
  }
  EXPECT_EQ(PlateSymbol().GetSymbolType(), 0);
}

TEST_F(Plates, DrawsEveryEndingWithTheStylesPen) {
  // The drawing routine is called directly with a style record, without a plate around it. It
  // draws from the centre outwards one way, not both ways as the plate does, so type 0 gives one
  // arm and type 1 adds a second at a right angle.
  XevtAStyleSymbolMainDirection record;
  record.size = 10;
  record.SetLineStyle({Drawing().continuousLinetypeId(), kLineColour, kWeight});
  const auto drawn = [&record](std::int32_t ending, int arrowKind = 0, int type = 0) {
    record.endingKind = ending;
    return DrawnBy([&](GzGiWorldDraw* draw) {
      XevtDrawContextDraw context(nullptr, draw);
      XevtPseudoDiMainDirection::DrawSymbolMainDirection(context, 2, static_cast<PlateSymbol::ArrowKindEnum>(arrowKind),
                                                         static_cast<PlateSymbol::SymbolTypeEnum>(type), {0, 0, 7}, 0,
                                                         record, 10, 4);
    });
  };
  // The elevation 7 of the insertion point has to reach every vertex. The barb ends 2 back from
  // the tip and 1 to its left, at (8, 1).
  const PrimitiveMatcher arm = IsPolyline({{0, 0, 7}, {10, 0, 7}});
  const PrimitiveMatcher barb = IsPolyline({{10, 0, 7}, {8, 1, 7}});
  // The second arm ends at (0, 4), so its length is the last argument of the call.
  EXPECT_THAT(drawn(0, 0, 1), ElementsAre(arm, barb, IsPolyline({{0, 0, 7}, {0, 4, 7}}), _));
  // Ending 1 fills the half head between the arm and the barb, and ending 2 adds a mirrored barb
  // at (8, -1) instead.
  EXPECT_THAT(drawn(1), ElementsAre(arm, IsFill({{10, 0, 7}, {8, 0, 7}, {8, 1, 7}})));
  EXPECT_THAT(drawn(2), ElementsAre(arm, barb, IsPolyline({{10, 0, 7}, {8, -1, 7}})));
  // An ending or arrow kind outside the known values suppresses the whole symbol, arm included,
  // and not just the arrow head.
  EXPECT_THAT(drawn(3), IsEmpty());
  EXPECT_THAT(drawn(-1), IsEmpty());
  EXPECT_THAT(drawn(0, 2), IsEmpty());
  EXPECT_THAT(drawn(1), Each(AllOf(HasColour(kLineColour), HasLineWeight(kWeight))));
  EXPECT_EQ(drawn(1).at(0).traits.linetype, Drawing().continuousLinetypeId());
}

TEST_F(Plates, GripsMoveAndResize) {
  // Sizes are held in plotted units and divided by scale times unit: 10 / (0.05 * 10) is 20 in the
  // model, and half of that puts the grips 10 from the centre.
  XEVTUtil::SetMMPerModelUnit(Drawing(), 10);
  PlateSymbol plate = Plate(0, {0, 0, 7});
  SetScale(plate, 0.05);
  const auto sizes = [&plate] {
    std::pair<double, double> both;
    plate.GetCrossSizes(both.first, both.second);
    return both;
  };
  EXPECT_THAT(Grips(plate), AreNear({{0, 0, 7}, {10, 0, 7}, {0, 10, 7}}));

  // Index 0 is the centre grip. When it is in the list the whole plate moves and the other indices
  // do not resize it. The offset's z of 3 is dropped, so the plate stays at elevation 7.
  plate.moveGripPointsAt({1, 0}, {1, 2, 3});
  EXPECT_THAT(Grips(plate), AreNear({{1, 2, 7}, {11, 2, 7}, {1, 12, 7}}));
  // The new size comes from the distance between the dragged grip and the centre. Grip 2 goes from
  // (1, 12) to (6, 14), which is 5 and 12 away from (1, 2), so the distance is 13; doubled and
  // multiplied by 0.5 it is stored as 13. The z offset does not count, and the indices 3 and -1
  // are ignored.
  plate.moveGripPointsAt({2, 3, -1}, {5, 2, 9});
  // This drag puts grip 1 exactly on the centre. The size stops at a minimum of 2, so the arm
  // cannot collapse to nothing.
  plate.moveGripPointsAt({1}, {-10, 0, 0});
  EXPECT_THAT(sizes(), testing::Pair(2, testing::DoubleEq(13)));

  // With true the size follows the style and the 99 is not used, so the style's 30 gives a grip 15
  // away. The second size keeps its own 13 and gives 6.5. A scale of 0 cannot be divided by, and
  // both sizes are then taken undivided.
  plate.SetCrossSize1(99, true);
  Put(plate, XevtAtt::kStyle, XevtPar::kSize, 30.0);
  SetScale(plate, 0);
  EXPECT_THAT(Grips(plate), AreNear({{1, 2, 7}, {16, 2, 7}, {1, 8.5, 7}}));
  EXPECT_THAT(SnapPoints(plate, GzDb::kOsModeEnd, 1), IsEmpty());
}

TEST_F(Plates, ReadsEveryVersion) {
  PlateSymbol plate = Plate(2, {});
  // Builds the stream by hand: the base class part, the fields common to the versions, the style,
  // and then a tail that differs by version. The style is taken from the plate at the time of the
  // call.
  const auto stream = [&plate](int version, const Stream& tail) {
    return WrittenBy<XevtSymbol>(plate) + Stream{version, 0, 1, GzGePoint3d{1, 2, 0}, 1, pi} +
           Written(*plate.GetDescStyle()) + tail;
  };
  const Stream current = stream(3, {1, 1, 4.0, 1, 6.0});
  ASSERT_EQ(Read(current, plate), Gzad::eOk);
  EXPECT_EQ(Written(plate), current);
  EXPECT_THAT(Drawn(plate), SizeIs(6));

  // Version 1 has no tail. The plate then shows both directions, and the sizes 4 and 6 from the
  // previous read stay in force: at angle pi the grips lie 2 to the left of (1, 2) and 3 below it.
  // The order of these reads therefore matters.
  ASSERT_EQ(Read(stream(1, {}), plate), Gzad::eOk);
  EXPECT_THAT(Grips(plate), AreNear({{1, 2}, {-1, 2}, {1, -1}}));
  // The tail of version 2 is the symbol type alone. Type 0 leaves the centre and the grip of the
  // main direction.
  ASSERT_EQ(Read(stream(2, {0}), plate), Gzad::eOk);
  EXPECT_THAT(Grips(plate), AreNear({{1, 2}, {-1, 2}}));
  EXPECT_EQ(Read(stream(4, {}), plate), Gzad::eNewerVersion);
  // The 2 stands where the first size has its own version number, so a nested version that is too
  // new is refused just like the symbol's.
  EXPECT_EQ(Read(stream(3, {1, 2, 4.0, 1, 6.0}), plate), Gzad::eNewerVersion);
}

using Holes = MarkTest;

// Returns the corners of a fill's first loop in space. A loop repeats its first point at the end,
// so counting starts at 1 to take each corner once; the first corner thus comes out last. The loop
// must not be empty, because front and back are read before anything else.
GzGePoint3dArray Corners(const GzGiFill& fill) {
  const GzGePoint2dArray& loop = fill.loops.at(0).points;
  EXPECT_EQ(loop.front(), loop.back());
  GzGePoint3dArray corners;
  for (std::size_t i = 1; i < loop.size(); ++i) corners.push_back(gzgeTo3d(loop[i], fill.elevation));
  return corners;
}

TEST_F(Holes, JoinsEdgesAndCastsTheShadowInEachDirection) {
  const auto side = [](GzGePoint2d from, GzGePoint2d to) { return Polyline(XevtGe::Segment{from, to}); };
  const Polyline bottom = side({0, 0}, {10, 0});
  // The sides are given out of order, run in mixed directions and include the bottom twice, yet
  // they have to join into one closed outline. The shadow starts 1 inside it, at (1, 1) to (9, 9).
  // In the first shadow the inner corner lies 1.69060 right of and 6.30940 above the tip (1, 1),
  // and 1.69060 / 6.30940 is the tangent of 15 degrees.
  XevtSymbolHoleBase hole =
      Hole({bottom, side({10, 10}, {0, 10}), side({0, 0}, {0, 10}), bottom, side({10, 0}, {10, 10})});
  // The inner corner is where two lines meet that leave the shadow's tips at 15 degrees.
  const GzGePoint3dArray shadows[] = {
      {{1, 1}, {1, 9}, {9, 9}, {2.69060, 7.30940}},
      {{1, 9}, {9, 9}, {9, 1}, {7.30940, 7.30940}},
      {{1, 9}, {1, 1}, {9, 1}, {2.69060, 2.69060}},
      {{1, 1}, {9, 1}, {9, 9}, {7.30940, 2.69060}},
  };
  // Matches an outline piece by its pen alone. Where the pieces lie is checked separately against
  // the corners of the fill.
  const PrimitiveMatcher edge = AllOf(HasColour(kLineColour), HasLineWeight(kWeight));
  for (const GzGePoint3dArray& shadow : shadows) {
    const Primitives drawn = Drawn(hole);
    ASSERT_THAT(drawn, ElementsAre(HasColour(kFillColour), edge, edge, edge, edge));
    const GzGePoint3dArray corners = Corners(ShapesOf<GzGiFill>(drawn).at(0));
    ASSERT_THAT(corners, AreNearInAnyOrder(shadow));
    // Four lines must run along the fill, each from one corner to the next; the remainder by 4
    // leads the last corner back to the first.
    for (int i = 0; i < 4; ++i) EXPECT_THAT(drawn, testing::Contains(IsPolyline({corners[i], corners[(i + 1) % 4]})));
    // Moves on to the next expected shadow. After the loop the orientation is 4, one past the last
    // valid value, and that must draw nothing.
    ++MarkOf(hole).orientation;
  }
  EXPECT_THAT(Drawn(hole), IsEmpty());

  MarkOf(hole).orientation = 0;
  // Without the fill the outline of the shadow remains, so the lines do not depend on the fill
  // being drawn.
  MarkOf(hole).isFill = false;
  EXPECT_THAT(Drawn(hole), ElementsAre(edge, edge, edge, edge));
  hole.ClearGeometry();
  EXPECT_THAT(Drawn(hole), IsEmpty());
}

TEST_F(Holes, TheOffsetFollowsTheScaleAndSkipsHolesThatAreTooSmall) {
  // The offset of 1 is divided by the scale. At 0.5 it is 2 on each side, which a hole 3 wide
  // cannot hold, so the small one is skipped and the large one has its corner at (2, 8). A
  // negative scale moves the corner outwards to (-1, 11), and a scale of 0 draws nothing.
  XevtSymbolHoleBase hole = Hole({Rectangle({20, 0}, {23, 3}), Rectangle({0, 0}, {10, 10})});
  const auto fills = [&hole](double scale) {
    SetScale(hole, scale);
    return ShapesOf<GzGiFill>(Drawn(hole));
  };
  EXPECT_THAT(fills(1), SizeIs(2));
  ASSERT_THAT(fills(0.5), SizeIs(1));
  EXPECT_THAT(Corners(fills(0.5)[0]), testing::Contains(IsNear({2, 8})));
  EXPECT_THAT(Corners(fills(-1).at(1)), testing::Contains(IsNear({-1, 11})));
  EXPECT_THAT(fills(0), IsEmpty());
}

TEST_F(Holes, ARoundHoleGetsACrescent) {
  // Two bulges of 1 are two half circles, together a circle of radius 5. With the offset of 1 the
  // crescent must stay within radius 4, and on the upper left of the line y = x.
  XevtSymbolHoleBase hole = Hole({Polyline({{5, 0}, {-5, 0}, {5, 0}}, {1, 1})});
  const GzGePoint3dArray corners = Corners(ShapesOf<GzGiFill>(Drawn(hole)).at(0));
  EXPECT_GT(corners.size(), XevtGe::CircleApproxNum() / 2);
  for (const GzGePoint3d& corner : corners) {
    EXPECT_LE(corner.distanceTo({}), 4);
    EXPECT_GE(corner.y, corner.x - kNearby);
  }
}

TEST_F(Holes, ACastDrawsAnHourglassOverTheHoleOnly) {
  // The outline arrives as two L-shaped pieces that join into a rectangle of 4 by 2. The path
  // overshoots it on both sides and lies at elevation 5, but the figure is bounded by the hole and
  // drawn at elevation 0. Its waist is the crossing of the diagonals, (2, 1).
  XevtSymbolHoleCastBase cast = HoleCast(Polyline({{0, 0}, {4, 0}, {4, 2}}), {{-10, 1, 5}, {10, 1, 5}});
  cast.AddPolyline(Polyline({{4, 2}, {0, 2}, {0, 0}}));
  const std::vector<PrimitiveMatcher> fills[] = {
      {},
      {IsFill({{0, 0}, {0, 2}, {2, 1}}), IsFill({{4, 2}, {4, 0}, {2, 1}})},
      {IsFill({{0, 2}, {4, 2}, {2, 1}}), IsFill({{4, 0}, {0, 0}, {2, 1}})},
      {},
  };
  // These six lines outline the two end triangles and are the same for every kind. Kind 1 fills
  // those triangles, kind 2 fills the two along the long sides, and kinds 0 and 3 fill nothing.
  const GzGePoint3dArray lines[] = {{{0, 0}, {0, 2}}, {{0, 2}, {2, 1}}, {{2, 1}, {0, 0}},
                                    {{4, 2}, {4, 0}}, {{4, 0}, {2, 1}}, {{2, 1}, {4, 2}}};
  for (int kind = 0; kind < 4; ++kind) {
    MarkOf(cast).symbolType = kind;
    std::vector<PrimitiveMatcher> pieces;
    for (const auto& fill : fills[kind]) pieces.emplace_back(AllOf(fill, HasColour(kFillColour)));
    for (const auto& line : lines)
      pieces.emplace_back(AllOf(IsPolyline(line), HasColour(kLineColour), HasLineWeight(kWeight)));
    EXPECT_THAT(Drawn(cast), testing::ElementsAreArray(pieces)) << kind;
  }
}

TEST_F(Holes, ACastSearchesForItsEnds) {
  // Returns the corners of the first fill, which is the triangle at the start of the path, or an
  // empty array if no hourglass could be drawn.
  const auto startFill = [](const GzGePoint2dArray& outline, const GzGePoint3d& towards = {1, 0}) {
    XevtSymbolHoleCastBase cast = HoleCast(Polyline(outline), {{}, towards});
    const auto fills = ShapesOf<GzGiFill>(Drawn(cast));
    return fills.empty() ? GzGePoint3dArray() : Corners(fills[0]);
  };
  // An end may be skewed by less than a quarter of the length.
  EXPECT_THAT(startFill({{0, 0}, {8, 0}, {7, 2}, {1, 2}}), AreNearInAnyOrder({{0, 0}, {1, 2}, {4, 1.14286}}));
  // The end from (0, 0) to (2, 2) is skewed by 2 over a length of 8. That is exactly a quarter,
  // and the limit itself is already too much.
  EXPECT_THAT(startFill({{0, 0}, {8, 0}, {8, 2}, {2, 2}}), IsEmpty());
  // A rebate gives way to an end that is at least twice as wide.
  EXPECT_THAT(startFill({{0, 0}, {8, 0}, {8, 2}, {1, 3}, {0, 2}}), AreNearInAnyOrder({{0, 0}, {0, 2}, {4, 1}}));
  // The rebate from (0, 0) to (0, 2) is 2 wide. A rival end that rises to 3 is less than twice
  // that and loses, while one that rises to 5 wins.
  EXPECT_THAT(startFill({{0, 0}, {8, 0}, {8, 2}, {1, 5}, {0, 2}}), testing::Contains(IsNear({1, 5})));
  // Too slender, flat across the path, empty, and without a path.
  EXPECT_THAT(startFill({{0, 0}, {79, 0}, {79, 2}, {0, 2}}), SizeIs(3));
  // A hole 2 wide is still drawn at a length of 79 but no longer at 81, so the limit lies near
  // forty times the width.
  EXPECT_THAT(startFill({{0, 0}, {81, 0}, {81, 2}, {0, 2}}), IsEmpty());
  EXPECT_THAT(startFill({{0, 0}, {0, 2}}), IsEmpty());
  EXPECT_THAT(startFill({}), IsEmpty());
  EXPECT_THAT(startFill({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {}), IsEmpty());
  // The diagonals miss each other.
  EXPECT_THAT(startFill({{0, 0}, {1.9, 0.5}, {8, 5}, {8, 9}}), IsEmpty());

  // A corner in the middle of an end does not shorten it, however the hole is turned.
  for (int degrees = 1; degrees < 360; degrees += 7) {
    // The step of 7 from 1 never hits a multiple of 90 degrees, so each outline is slanted and has
    // rounded coordinates. The point (3, 1.4) splits the left end in two, and the search has to
    // treat both parts as one end from (3, 0) to (3, 2).
    const GzGeMatrix3d turn = GzGeMatrix3d::rotation(degrees * pi / 180, GzGeVector3d::kZAxis);
    GzGePoint2dArray outline;
    for (const GzGePoint3d& p : {GzGePoint3d{3, 0}, {7, 0}, {7, 2}, {3, 2}, {3, 1.4}})
      outline.push_back(gzgeTo2d(turn * p));
    EXPECT_THAT(startFill(outline, turn * GzGePoint3d{1, 0}),
                AreNearInAnyOrder({turn * GzGePoint3d{3, 0}, turn * GzGePoint3d{3, 2}, turn * GzGePoint3d{5, 1}}));
  }
}

TEST_F(Holes, ACastFollowsACurvedWall) {
  // The wall's middle line has radius 10 and spans 60 degrees, with faces at radius 9 and 11; 11
  // times the sine and cosine of 30 degrees gives (5.5, 9.52628). The waist lies on the path at
  // (0, 10), whereas straight diagonals would cross near (0, 8.57).
  XevtSymbolHoleCastBase cast = HoleCast(Sector({}), {{-5, 8.66025}, {0, 10}, {5, 8.66025}});
  MarkOf(cast).symbolType = 2;
  const Primitives drawn = Drawn(cast);
  ASSERT_THAT(drawn, ElementsAre(IsFill({{-5.5, 9.52628}, {5.5, 9.52628}, {0, 10}}),
                                 IsFill({{4.5, 7.79423}, {-4.5, 7.79423}, {0, 10}}),
                                 IsPolyline({{-4.5, 7.79423}, {-5.5, 9.52628}}), _, _, _, _, _));
  // A bulge is the tangent of a quarter of the arc's angle, here of 15 degrees. The sign gives the
  // sense: the outer face runs clockwise, the inner one back counter-clockwise.
  EXPECT_NEAR(ShapesOf<GzGiFill>(drawn)[0].loops.at(0).bulges.at(0), -0.26795, kNearby);
  EXPECT_NEAR(ShapesOf<GzGiFill>(drawn)[1].loops.at(0).bulges.at(0), 0.26795, kNearby);
}

TEST_F(Holes, BothStayPutAndFileTheirOutlines) {
  const Polyline outline = Rectangle({0, 0}, {8, 4});
  const XevtGe::SingleSegment3d path({0, 2}, {8, 2});
  // The symbol is taken by value because the refused reads at the end may alter it. Only the hole
  // cast files a path, so the hole passes an empty stream for it.
  const auto check = [&outline](auto symbol, const Stream& storedPath) {
    const auto stream = [&](int version, int count) {
      return WrittenBy<XevtSymbol>(symbol) + Stream{version, count} + Written(outline) + storedPath +
             Written(symbol.Style());
    };
    // Moving reports success but changes nothing: the stream written afterwards still holds the
    // original outline and path.
    EXPECT_EQ(symbol.transformBy(GzGeMatrix3d::translation({1, 1, 0})), Gzad::eOk);
    EXPECT_EQ(symbol.moveGripPointsAt({0}, {1, 1, 0}), Gzad::eOk);
    EXPECT_THAT(Grips(symbol), IsEmpty());
    EXPECT_THAT(SnapPoints(symbol, GzDb::kOsModeEnd, 1), IsEmpty());
    EXPECT_EQ(Written(symbol), stream(1, 1));

    EXPECT_EQ(Read(stream(2, 1), symbol), Gzad::eNewerVersion);
    EXPECT_EQ(Read(stream(1, -1), symbol), Gzad::eNewerVersion);
    // The count promises far more outlines than the stream holds. The read has to fail, and which
    // error it gives is left open.
    EXPECT_NE(Read(stream(1, INT32_MAX), symbol), Gzad::eOk);
  };
  check(Hole({outline}), {});
  check(HoleCast(outline, path), Written(path));
}

// Holds the list of marks that the tests below run through. The check receives marks of different
// types, so it must be a generic lambda, and a mark added to the list takes part in each test that
// calls ForEach. The hole cast appears twice because a straight and a curved path are different
// cases to draw and file.
class EveryMark : public MarkTest {
 protected:
  static void ForEach(const auto& check) {
    check(Cote(1, {{{1, 2}, 3, true}, {{4, 5}, 6}}), L"XEVT_OBJ_SYMBOL_COTE");
    check(Level(5, {1, 2}), L"XEVT_OBJ_SYMBOL_LEVEL");
    check(Hole({Rectangle({0, 0}, {8, 4})}), L"XEVT_OBJ_SYMBOL_HOLE");
    check(HoleCast(Rectangle({0, 0}, {8, 4}), {{0, 2}, {8, 2}}), L"XEVT_OBJ_SYMBOL_HOLE_CAST");
    check(HoleCast(Sector({}), {{-5, 8.7}, {0, 10}, {5, 8.7}}), L"XEVT_OBJ_SYMBOL_HOLE_CAST");
    check(Plate(1, {1, 2}, 0.5), L"XEVT_OBJ_SYMBOL_STYLE_PLATE_MAIN_DIRECTION");
  }
};

TEST_F(EveryMark, SurvivesCopyingAndFiling) {
  ForEach([]<class Symbol>(Symbol symbol, const wchar_t* name) {
    SCOPED_TRACE(symbol.GetName());
    EXPECT_STREQ(symbol.GetName(), name);
    SetScale(symbol, 2);
    EXPECT_THAT(Drawn(symbol), testing::Not(IsEmpty()));
    ExpectOneDrawing(symbol);

    Symbol copy(symbol);
    Symbol assigned;
    assigned = symbol;
    Symbol read;
    // The same object takes the truncated streams first and the complete one after them, so a
    // failed read must not spoil it for the next.
    ExpectRefusedWhenCutShort(Written(symbol), read);
    EXPECT_EQ(Read(Written(symbol), read), Gzad::eOk);
    for (Symbol* other : {&copy, &assigned, &read}) {
      EXPECT_EQ(Written(*other), Written(symbol));
      if constexpr (!std::is_same_v<Symbol, PlateSymbol>) {
        // The style is reached through a pointer, and a copy has to hand out its own style, not
        // that of the mark it was copied from.
        EXPECT_EQ(ValueOf<EkIData*>(*other, XevtAtt::kStyle, XevtPar::kData), other->GetDescStyle());
      }
    }

    // Both groups must be left unread, even with a version as high as 99, and nothing is written
    // either: these marks take no part in the interchange format.
    stand_in::LqfStream interchange({{100, L"XevtSymbol"}, {90, 99}});
    EXPECT_EQ(symbol.lqfInFields(&interchange), Gzad::eOk);
    EXPECT_EQ(interchange.Unread(), 2);
    EXPECT_THAT(WrittenGroups(symbol), IsEmpty());
  });
}

TEST_F(EveryMark, RecordsUndoBeforeItChanges) {
  ForEach([]<class Symbol>(const Symbol& original, const wchar_t* name) {
    SCOPED_TRACE(name);
    const GzDbObjectId id = Append(std::make_unique<Symbol>(original));
    // Opens the stored mark afresh for each change, so that a mark left by one change does not
    // count for the next. The plate relies on this: its transform must report no undo right after
    // its grips did.
    const auto isUndone = [id](const std::function<void(XevtSymbol&)>& change) {
      const Opened<XevtSymbol> symbol(id, GzDb::kForWrite);
      change(*symbol);
      return symbol->hasUndoMark();
    };
    // Hole marks have no grips, so moving them is no change and must leave no undo record.
    const bool hasGrips = !Grips(original).empty();
    EXPECT_EQ(isUndone([](XevtSymbol& symbol) { symbol.moveGripPointsAt({0}, {1, 1, 0}); }), hasGrips);
    EXPECT_EQ(isUndone([](XevtSymbol& symbol) { symbol.moveStretchPointsAt({1}, {1, 1, 0}); }), hasGrips);
    EXPECT_EQ(isUndone([](XevtSymbol& symbol) { symbol.transformBy({}); }), (!std::is_same_v<Symbol, PlateSymbol>));
    // Asking for an attribute counts as a change, since the caller gets a pointer through which it
    // can write.
    EXPECT_TRUE(isUndone([](XevtSymbol& symbol) { symbol.GetAttribute(XevtAtt::kStyle, kNoIndex); }));
    EXPECT_TRUE(isUndone([](XevtSymbol& symbol) { symbol.BeforeSetScale(2); }));
  });
}

// Drawn fails the test for a coordinate that is not finite.
TEST_F(EveryMark, DrawsNothingUnsoundFromDamagedData) {
  using Limits = std::numeric_limits<double>;
  ForEach([]<class Symbol>(const Symbol& original, const wchar_t* name) {
    const Stream sound = Written(original);
    for (std::size_t at = 0; at < sound.size(); ++at) {
      // Every real number, and the y of every point, is replaced in turn while the rest of the
      // stream stays sound. Items of other types come out equal and are skipped. Reading must
      // still succeed, which leaves it to the drawing code to cope with zero, huge and non-finite
      // values.
      for (const double value : {0.0, -1.0, 1e99, 1e-99, Limits::max(), Limits::infinity(), Limits::quiet_NaN()}) {
        Stream damaged = sound;
        if (auto* real = std::get_if<double>(&damaged[at])) *real = value;
        if (auto* point = std::get_if<GzGePoint3d>(&damaged[at])) point->y = value;
        if (damaged[at] == sound[at]) continue;
        SCOPED_TRACE(testing::Message() << name << ", item " << at << " = " << value);
        Symbol symbol;
        ASSERT_EQ(Read(damaged, symbol), Gzad::eOk);
        Drawn(symbol);
      }
    }
  });
}

// With EKAD_SHEETS naming a folder, the picture is kept there.
TEST_F(EveryMark, FitsOnASheetInEveryKind) {
  Primitives sheet;
  // Draws at once and keeps only the primitives, so the mark may be a temporary. Each mark must
  // produce something.
  const auto add = [&sheet](XevtSymbol&& symbol) {
    const Primitives drawn = Drawn(symbol);
    EXPECT_THAT(drawn, testing::Not(IsEmpty()));
    sheet.insert(sheet.end(), drawn.begin(), drawn.end());
  };
  // Columns are 18 apart and the rows with an added line sit 12 or 13 lower, which keeps
  // neighbouring marks from overlapping. New marks need a free place on the sheet.
  for (int kind = 0; kind < 9; ++kind) {
    const double x = 18.0 * kind;
    for (const int addLine : {0, 1}) {
      XevtSymbolCote cote = Cote(kind, {{{x, 100 - 12.0 * addLine}, addLine ? -3.2 : 0, false, addLine == 0}});
      XevtSymbolLevel level = Level(kind, {x, 78 - 13.0 * addLine}, addLine ? -3.2 : 2.85);
      MarkOf(cote).hasAddLine = MarkOf(level).hasAddLine = addLine;
      TextStyleOf(cote).height = TextStyleOf(level).height = 1.5;
      MarkOf(level).size = 7;
      add(std::move(cote));
      add(std::move(level));
    }
  }
  for (int kind = 0; kind < 4; ++kind) {
    const double x = 38.0 * kind;
    XevtSymbolHoleBase hole =
        Hole({Rectangle({x, 42}, {x + 18, 54}), Polyline({{x + 20, 48}, {x + 32, 48}, {x + 20, 48}}, {1, 1})});
    MarkOf(hole).orientation = kind;
    add(std::move(hole));
  }
  for (int kind = 0; kind < 3; ++kind) {
    const double x = 50.0 * kind;
    // Elements of a braced list are constant, so the loop copies each cast before it sets the
    // kind.
    for (XevtSymbolHoleCastBase cast :
         {HoleCast(Rectangle({x, 30}, {x + 16, 36}), {{x - 5, 33}, {x + 30, 33}}),
          HoleCast(Sector({x + 28, 23}), {{x + 23, 31.66}, {x + 28, 33}, {x + 33, 31.66}})}) {
      MarkOf(cast).symbolType = kind;
      add(std::move(cast));
    }
    add(Plate(kind, {x + 8, 18}));
    PlateSymbol oneDirection = Plate(kind, {x + 28, 18}, pi / 6);
    oneDirection.SetSymbolType(PlateSymbol::kMainDirection);
    add(std::move(oneDirection));
  }
  const char* folder = std::getenv("EKAD_SHEETS");
  WriteSvg((folder ? std::filesystem::path(folder) : Scratch()) / "marks.svg", sheet, 2);
}

}  // namespace
