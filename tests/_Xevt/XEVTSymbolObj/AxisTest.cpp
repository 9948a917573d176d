/*
 * Builds axes, a line or a bend with a labelled tablet at either end, and compares the primitives,
 * grips, snap points and stored data they yield. Place sets the points and both tablet positions,
 * Plain and Arc add the text AB, a shape or the arc kind, and Tablet strips the result to one
 * tablet at the origin. Expected coordinates follow from a tablet of size 8, and sizes on paper
 * are divided by the scale to get model sizes. The tests go from numbering and drawing through
 * editing and copying to reading older data and a sheet of the shapes.
 */
#include <optional>

#include "EkCommon/ScopeExit.h"
#include "XeVTCore/XevtDbScope.h"
#include "XevtDrawingObj/XevtDViewport.h"
#include "XevtDrawingObj/XevtDbInfo.h"
#include "tests/_Xevt/XEVTSymbolObj/LabelledSymbols.h"

namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

class Axis : public LabelledSymbolTest {
 protected:
  inline static const GzGePoint3dArray kLine{{0, 0}, {100, 0}};
  // Two upright legs joined by a half circle of radius 10 about the origin, through (0, 10). Three
  // points are not enough for an arc axis.
  inline static const GzGePoint3dArray kBend{{-10, -20}, {-10, 0}, {0, 10}, {10, 0}, {10, -20}};

  static XevtSymbolStyleAxis& Style(XevtSymbolAxis& axis) { return StyleOf<XevtSymbolStyleAxis>(axis); }

  // The count comes first, because it makes the elements that the loop then fills. The points must
  // not be empty, as the tablets take their places from the first and the last.
  static void Place(XevtSymbolAxis& axis, const GzGePoint3dArray& points) {
    EXPECT_TRUE(axis.SetAttrNum(XevtAtt::kPoint, std::ssize(points)));
    for (int i = 0; i < std::ssize(points); ++i) Put(axis, XevtAtt::kPoint, XevtPar::kPoint, points[i], i);
    Put(axis, XevtAtt::kDescPoint, XevtPar::kPoint, points.front());
    Put(axis, XevtAtt::kEndDescPoint, XevtPar::kPoint, points.back());
  }

  // "AB" at its own scale of 1, in tablets of size 8. The text is 4 high and 5.6 wide.
  static XevtSymbolAxis Plain(const GzGePoint3dArray& points = kLine, std::int32_t shape = 0) {
    XevtSymbolAxis axis;
    Place(axis, points);
    Style(axis).GetTablet().shape = shape;
    axis.SetAxisDescription(L"AB");
    return axis;
  }
  static XevtSymbolAxis Arc(const GzGePoint3dArray& points = kBend) {
    XevtSymbolAxis axis = Plain(points);
    Put(axis, XevtAtt::kAxisKind, XevtPar::kLong, 1);
    return axis;
  }
  // Only a tablet, at the origin.
  static XevtSymbolAxis Tablet(std::int32_t shape, const GzGeVector3d& direction = {1, 0}) {
    // The line ends at the origin and arrives along the direction, so the end tablet lies beyond
    // it on that side. A zero direction makes both points coincide.
    XevtSymbolAxis axis = Plain({GzGePoint3d{} - direction, {}}, shape);
    axis.DrawTabletOnly(true);
    Style(axis).GetAxis().beginTabletVisible = 0;
    return axis;
  }
  static void TurnEndTablet(XevtSymbolAxis& axis, double angle) {
    Style(axis).GetAxis().endTabletUseUserAngle = 1;
    Put(axis, XevtAtt::kEndDescPoint, XevtPar::kAngle, angle);
  }

  // The values of its style that a copy takes, as text.
  static std::vector<std::wstring> LookOf(XevtSymbolAxis& axis) {
    const XevtSymbolStyleAxis& style = Style(axis);
    const auto number = [](auto value) { return std::to_wstring(value); };
    return {number(style.GetAxis().colour),        number(style.GetAxis().lineWeight),
            style.GetAxis().linetypeName.c_str(),  number(style.GetTablet().colour),
            number(style.GetTablet().shape),       number(style.GetTablet().size),
            number(style.GetTablet().lineWeight),  number(style.GetDescText().height),
            style.GetDescText().textStyle.c_str(), number(style.GetDescText().colour)};
  }

  static GzDbObjectId AppendNew() {
    std::unique_ptr<XevtSymbolAxis> axis(XevtSymbolAxis::Create(false, true));
    Place(*axis, kLine);
    return Append(std::move(axis));
  }
  // The axis is made but not appended, so asking for the number does not use it up.
  static std::wstring NextNumber() {
    return std::unique_ptr<XevtSymbolAxis>(XevtSymbolAxis::Create(false, true))->GetAxisDescription();
  }

  template <class Table>
  static GzDbObjectId AddRecord(GzDbDatabase& drawing, const wchar_t* name) {
    auto* record = new typename Table::Record;
    record->setName(name);
    GzDbObjectId id;
    EXPECT_EQ(Opened<Table>(drawing.symbolTableId(Table::desc()), GzDb::kForWrite)->add(id, record), Gzad::eOk);
    record->close();
    return id;
  }
};

TEST_F(Axis, NewAxesAreNumberedDrawnAtTheViewportsScaleAndSaved) {
  const GzDbObjectId first = AppendNew();
  const GzDbObjectId second = AppendNew();
  EXPECT_THAT(Drawn(first),
              ElementsAre(AllOf(IsPolyline(kLine), HasMarker(2)), IsCircle({-400, 0}, 400),
                          IsText(L"1", {-400, 0}, 400), IsCircle({500, 0}, 400), IsText(L"1", {500, 0}, 400)));
  EXPECT_THAT(Drawn(first, {.regenType = kGzGiSaveWorldDrawForProxy}), IsEmpty());

  const GzDbObjectId view = Store(L"view", std::make_unique<XevtDViewport>());
  const GzDbObjectId viewport = Append(std::make_unique<GzDbViewport>());
  ASSERT_EQ(XevtPrintViewportExtObjInfo::Link(*Opened<GzDbViewport>(viewport, GzDb::kForWrite), view), Gzad::eOk);
  // A scale of 0 falls back to the radius of 400. At 0.05 the radius is 4 / 0.05 = 80 and the
  // tablet's size 160.
  for (const auto& [scale, radius] : {std::pair{0.0, 400.0}, {0.05, 80.0}}) {
    Opened<XevtDViewport>(view, GzDb::kForWrite)->SetScale(scale);
    EXPECT_THAT(Drawn(second, {viewport}),
                ElementsAre(_, IsCircle({-radius, 0}, radius), IsText(L"2", {-radius, 0}, radius), _, _));
  }
  EXPECT_DOUBLE_EQ(Opened<XevtSymbolAxis>(second, GzDb::kForRead)->GetModelTabletSize(), 160);

  Opened<XevtDViewport>(view, GzDb::kForWrite)->Hide(second);
  XevtDViewport::SetActive(view);
  EXPECT_THAT(Drawn(second, {viewport}), IsEmpty());
  EXPECT_THAT(Exploded(*Opened<XevtSymbolAxis>(second, GzDb::kForRead)), IsEmpty());

  // Cuts off what GzDbEntity itself writes in front, leaving the axis's own data for the
  // comparison across the reload.
  const auto ownData = [](GzDbObjectId id) {
    const Opened<XevtSymbolAxis> axis(id, GzDb::kForRead);
    Stream data = Written(*axis);
    data.erase(data.begin(), data.begin() + std::ssize(WrittenBy<GzDbEntity>(*axis)));
    return data;
  };
  const Stream saved = ownData(second);
  SaveAndReload();
  EXPECT_EQ(ownData(ModelSpace().at(1)), saved);
  EXPECT_EQ(NextNumber(), L"3");
}

// The number comes from a tally and not from the labels present. A copied clone adds one and its
// erasure takes one off. A clone made by exploding adds none, yet its erasure takes one off, so
// the next number is 1 although axis 1 still stands.
TEST_F(Axis, NumberFollowsErasingCloningAndTheFormworkStamp) {
  const GzDbObjectId axis = AppendNew();
  Erase(axis);
  EXPECT_EQ(NextNumber(), L"1");
  Erase(axis, false);
  Erase(DeepClone(axis, GzDb::kDcCopy));
  EXPECT_EQ(NextNumber(), L"2");
  Erase(DeepClone(axis, GzDb::kDcExplode));
  EXPECT_EQ(NextNumber(), L"1");

  // Under the stamp an appended axis leaves the next number at 1; erasing it and bringing it back
  // moves the number on to 2.
  XevtDbInfo::SetXevxStamp(Drawing(), true);
  const GzDbObjectId stamped = AppendNew();
  EXPECT_EQ(NextNumber(), L"1");
  Erase(stamped);
  Erase(stamped, false);
  EXPECT_EQ(NextNumber(), L"2");
}

TEST_F(Axis, DrawsEachTabletShape) {
  const auto text = [](double x) { return IsText(L"AB", {x, 0}, 4); };
  std::vector<PrimitiveMatcher> cross{IsPolyline({{-4, 4}, {4, -4}}), IsFill({{4, -4}, {0, -6}, {2, -2}}),
                                      IsPolyline({{4, 4}, {-4, -4}}),
                                      AllOf(IsFill({{4, 4}, {0, 6}, {2, 2}}), HasMarker(4))};
  std::vector<PrimitiveMatcher> flag = cross;
  flag.insert(flag.end(), {IsPolyline({{0, 0}, {4, 0}}), AllOf(IsCircle({8, 0}, 4), HasMarker(6)), text(8)});
  // 4 cos 22.5° and 4 sin 22.5°: the corners of an octagon on a circle of radius 4.
  constexpr double kLong = 3.69552;
  constexpr double kShort = 1.53073;
  const GzGePoint3dArray octagon{{4 + kLong, kShort},  {4 + kShort, kLong},  {4 - kShort, kLong},
                                 {4 - kLong, kShort},  {4 - kLong, -kShort}, {4 - kShort, -kLong},
                                 {4 + kShort, -kLong}, {4 + kLong, -kShort}, {4 + kLong, kShort}};
  // Indexed by shape number; 3, 7 and 9 draw nothing. The fitted frame, shape 4, has half circles
  // of radius 4 joined by lines as long as the text: 4 + 5.6 + 4 = 13.6 long, with its centre at
  // 6.8.
  const struct {
    std::vector<PrimitiveMatcher> drawn;
    GzGePoint3dArray grip;
  } shapes[] = {
      {{IsCircle({4, 0}, 4), text(4)}, {{4, 0}}},
      {{AllOf(IsPolyline({{8, -4}, {8, 4}, {0, 4}, {0, -4}, {8, -4}}), HasMarker(1)), text(4)}, {{4, 0}}},
      {{text(4)}, {{4, 0}}},
      {{}, {{0, 0}}},
      {{IsArc({9.6, -4}, {13.6, 0}, {9.6, 4}), IsArc({4, 4}, {0, 0}, {4, -4}), IsPolyline({{4, 4}, {9.6, 4}}),
        IsPolyline({{4, -4}, {9.6, -4}}), text(6.8)},
       {{6.8, 0}}},
      {{IsPolyline(octagon), text(4)}, {{4, 0}}},
      {cross, {}},
      {{}, {{0, 0}}},
      {flag, {}},
      {{}, {{0, 0}}},
  };
  for (int shape = 0; shape < std::ssize(shapes); ++shape) {
    SCOPED_TRACE(shape);
    XevtSymbolAxis axis = Tablet(shape);
    Style(axis).GetTablet().colour = 3;
    Style(axis).GetTablet().lineWeight = 50;
    Style(axis).GetDescText().colour = 5;
    const Primitives drawn = Drawn(axis);
    EXPECT_THAT(drawn, ElementsAreArray(shapes[shape].drawn));
    for (const auto& piece : drawn) {
      const bool isText = std::holds_alternative<GzGiText>(piece.shape);
      EXPECT_THAT(piece, isText ? HasColour(5) : PrimitiveMatcher(AllOf(HasColour(3), HasLineWeight(50))));
    }
    const GzGePoint3dArray grips = Grips(axis);
    EXPECT_THAT(GzGePoint3dArray(grips.begin() + 3, grips.end()), AreNear(shapes[shape].grip));
    GzDbExtents extents;
    // Position 1 is the end tablet. Shapes 3 and 7 have extents without drawing anything, shape 9
    // has none, and the hidden begin tablet at 0 has none either.
    EXPECT_EQ(axis.GetTabletExtents(extents, 1), shape != 9);
    EXPECT_FALSE(axis.GetTabletExtents(extents, 0));
    ExpectOneDrawing(axis);
  }
}

TEST_F(Axis, TabletsFollowDirectionUserAngleAndScale) {
  // The frame of shape 4 is 13.6 by 8, so on a slanted line its centre lies 6.8 along it: 6.8 / √2
  // = 4.80833, with the text at -45° and not 135°, which keeps it readable. On an upright or
  // nearly upright line the frame stays level and the distance is 4. A user angle of 90° turns it
  // across a level line, again at distance 4; the flag ignores the angle. With no direction the
  // tablet goes to the right.
  const struct {
    std::int32_t shape;
    GzGeVector3d direction;
    std::optional<double> userAngle;
    GzGePoint3d centre;
    double textAngle;
  } cases[] = {
      {4, {0, 1}, {}, {0, 4}, 0},
      {4, {0.01, -1}, {}, {0.04, -4}, 0},
      {4, {-1, 0}, {}, {-6.8, 0}, 0},
      {4, {-1, 1}, {}, {-4.80833, 4.80833}, -kPi / 4},
      {4, {1, 0}, kPi / 2, {4, 0}, kPi / 2},
      {1, {3, 4}, {}, {2.4, 3.2}, 0},
      {1, {1, 0}, kPi / 4, {4, 0}, kPi / 4},
      {8, {0, 1}, kPi / 4, {0, 8}, 0},
      {0, {0, 0}, {}, {4, 0}, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    XevtSymbolAxis axis = Tablet(row.shape, row.direction);
    if (row.userAngle) TurnEndTablet(axis, *row.userAngle);
    EXPECT_THAT(Drawn(axis).back(), IsText(L"AB", row.centre, 4, row.textAngle));
  }

  // Half the diagonal is 4 √2 = 5.65685. The centre stays at 4, so a corner now reaches back past
  // the axis's end to -1.65685.
  XevtSymbolAxis square = Tablet(1);
  TurnEndTablet(square, kPi / 4);
  EXPECT_THAT(Drawn(square).at(0),
              IsPolyline({{9.65685, 0}, {4, 5.65685}, {-1.65685, 0}, {4, -5.65685}, {9.65685, 0}}));

  XevtSymbolAxis circle = Tablet(0);
  Style(circle).GetTablet().size = 5;
  SetScale(circle, 0.1);
  EXPECT_THAT(Drawn(circle), ElementsAre(IsCircle({25, 0}, 25), IsText(L"AB", {25, 0}, 40)));
  GzDbExtents extents;
  EXPECT_TRUE(Tablet(0).GetTabletExtents(extents, 1));
  EXPECT_THAT(extents, Spans({0, -4}, {8, 4}));
}

TEST_F(Axis, LineTypeAndTextDependOnTheDrawing) {
  const GzDbObjectId dashed = AddRecord<GzDbLinetypeTable>(Drawing(), L"Dashed");
  // Ten millimetres to a unit make radius and text height 0.4 where they were 4. The line type's
  // scale follows only without the stamp, and the font code in front of the text appears only then
  // too.
  XEVTUtil::SetMMPerModelUnit(Drawing(), 10);
  for (const bool stamped : {false, true}) {
    XevtDbInfo::SetXevxStamp(Drawing(), stamped);
    XevtSymbolAxis axis = Plain();
    Style(axis).GetAxis().linetypeName = L"Dashed";
    Style(axis).GetAxis().colour = 2;
    Style(axis).GetAxis().endTabletVisible = 2;
    Style(axis).GetDescText().numberKind = EkEDescription::kCyrillic;
    const Primitives drawn = Drawn(axis);
    ASSERT_THAT(drawn, ElementsAre(HasColour(2), _, IsText(stamped ? L"AB" : L"\\Fc204;AB", {-0.4, 0}, 0.4)));
    EXPECT_EQ(drawn[0].traits.linetype, dashed);
    EXPECT_DOUBLE_EQ(drawn[0].traits.linetypeScale, stamped ? 1 : 0.1);
    EXPECT_EQ(drawn[1].traits.linetype, Drawing().continuousLinetypeId());
  }

  XevtSymbolAxis flags = Plain(kLine, 8);
  EXPECT_EQ(Drawn(flags).at(0).traits.linetype, Drawing().continuousLinetypeId());
  XEVTSetOrbit(true);
  // The orbit setting outlives the axis and must be switched off again when the test ends, also by
  // an exception.
  const ScopeExit endOrbit([] { XEVTSetOrbit(false); });
  const XevtDbScope noDrawing(nullptr);
  // One line and two flags of six pieces: a flag otherwise has seven, and the text is the one
  // missing.
  EXPECT_THAT(Drawn(flags), SizeIs(1 + 2 * 6));
}

TEST_F(Axis, GripsMoveEndsAndTheWholeAndTurnTablets) {
  // Three points give five grips along the line, the points and the middles between them, then one
  // for either tablet. Grip 2, the inner point, cannot be dragged; nor can numbers outside 0 to 6.
  XevtSymbolAxis axis = Plain({{0, 0}, {50, 0}, {100, 0}});
  EXPECT_THAT(Grips(axis), AreNear({{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, {-4, 0}, {104, 0}}));
  for (const int ignored : {-1, -2, 2, 7}) Drag(axis, ignored, {9, 9});
  Drag(axis, 4, {10, 0});
  EXPECT_EQ(axis.GetChangeType(), 0);
  Drag(axis, 3, {0, 5});
  EXPECT_THAT(Grips(axis), AreNear({{0, 5}, {25, 5}, {50, 5}, {80, 5}, {110, 5}, {-4, 5}, {114, 5}}));
  Drag(axis, 6, {0, 3});
  EXPECT_THAT(Drawn(axis), ElementsAre(HasMarker(2), HasMarker(3), _, IsText(L"AB", {-4, 5}, 4), _,
                                       IsText(L"AB", {114, 5}, 4, kPi / 2)));

  // The grip of a fitted frame depends on the name, not on the number.
  XevtSymbolAxis fitted = Tablet(4);
  TurnEndTablet(fitted, kPi);
  // Brings the grip from 6.8 back to the axis's end, which clears the user angle and its flag.
  Drag(fitted, 3, {-6.8, 0});
  EXPECT_EQ(Style(fitted).GetAxis().endTabletUseUserAngle, 0);
  EXPECT_EQ(ValueOf<double>(fitted, XevtAtt::kEndDescPoint, XevtPar::kAngle), 0);

  const GzDbObjectId id = AppendNew();
  {
    // The change type is seen while the object is open and reads 0 after it has been closed, so it
    // has to be asked for inside the block.
    const Opened<XevtSymbolAxis> stored(id, GzDb::kForWrite);
    Drag(*stored, 0, {0, 1});
    EXPECT_TRUE(stored->hasUndoMark());
    EXPECT_EQ(stored->GetChangeType(), XevtSymbolAxis::kLeftItsLine);
  }
  EXPECT_EQ(Opened<XevtSymbolAxis>(id, GzDb::kForRead)->GetChangeType(), 0);
}

TEST_F(Axis, FixedAndArcAxesSlideTheirEnds) {
  XevtSymbolAxis fixed = Plain();
  Put(fixed, XevtAtt::kDescPoint, XevtPar::kPoint, GzGePoint3d{-3, 3});
  fixed.DisableMove();
  // With moving disabled, dragging the middle, transforming and stretching both ends do nothing,
  // though the transform still reports success. A single end slides along the line and drops the
  // sideways part: (-10, 7) becomes (-10, 0). The begin tablet, which was put at (-3, 3), is back
  // at the end of the line.
  Drag(fixed, 1, {5, 5});
  EXPECT_EQ(fixed.transformBy(GzGeMatrix3d::scaling(2)), Gzad::eOk);
  fixed.moveStretchPointsAt({0, 1}, {5, 5});
  Drag(fixed, 0, {-10, 7});
  fixed.moveStretchPointsAt({1}, {10, 7});
  EXPECT_THAT(Grips(fixed), AreNear({{-10, 0}, {50, 0}, {110, 0}, {-14, 0}, {114, 0}}));
  // The end stops short of the start, at 110 - 119.999 = -9.999, which is accepted. The next pull
  // would carry it past the start at -10 and is held 0.01 away, at -9.99.
  Drag(fixed, 2, {-119.999, 0});
  EXPECT_THAT(Grips(fixed).at(2), IsNear({-9.999, 0}));
  Drag(fixed, 2, {-50, 3});
  EXPECT_THAT(Grips(fixed).at(2), IsNear({-9.99, 0}));
  EXPECT_EQ(fixed.GetChangeType(), 0);

  XevtSymbolAxis arc = Arc();
  EXPECT_THAT(Drawn(arc), ElementsAre(AllOf(IsPolyline({{-10, -20}, {-10, 0}}), HasMarker(2)),
                                      AllOf(IsArc({-10, 0}, {0, 10}, {10, 0}), HasMarker(3)),
                                      AllOf(IsPolyline({{10, 0}, {10, -20}}), HasMarker(4)), _, _, _, _));
  ExpectOneDrawing(arc);
  Drag(arc, 0, {3, 10});
  Drag(arc, 2, {3, -10});
  EXPECT_THAT(Grips(arc), AreNear({{-10, -10}, {0, -20}, {10, -30}, {-10, -14}, {10, -34}}));
}

TEST_F(Axis, StretchesTransformsAndKeepsItsTabletsDistanceOnPaper) {
  XevtSymbolAxis axis = Plain();
  Put(axis, XevtAtt::kEndDescPoint, XevtPar::kPoint, GzGePoint3d{102, 1});
  const auto endTablet = [&] { return ValueOf<GzGePoint3d>(axis, XevtAtt::kEndDescPoint, XevtPar::kPoint); };
  axis.moveStretchPointsAt({1, 2}, {0, 10});
  EXPECT_EQ(axis.GetChangeType(), 0);
  // From 1 to 0.5 the tablet's offset of (2, 1) doubles to (4, 2), which is the same distance on
  // paper. A scale of 0 gives no ratio, so neither the step to it nor the step from it moves the
  // tablet.
  for (const double scale : {0.5, 0.0, 0.25}) {
    SetScale(axis, scale);
    EXPECT_THAT(endTablet(), IsNear({104, 12})) << scale;
  }
  axis.transformBy(GzGeMatrix3d::rotation(kPi / 2, GzGeVector3d::kZAxis));
  GzGePoint3dArray ends;
  axis.getStretchPoints(ends);
  EXPECT_THAT(ends, AreNear({{0, 0}, {-10, 100}}));
  EXPECT_THAT(endTablet(), IsNear({-12, 104}));
  EXPECT_EQ(axis.GetChangeType(), XevtSymbolAxis::kLeftItsLine);
}

TEST_F(Axis, WithoutItsPointsItHasNoGripsOrCurves) {
  // No points, one point, and an arc with three points where the bend has five. The arc still
  // draws its two tablets, a circle and a text for either. Edits are accepted but must leave the
  // written data as it was.
  for (XevtSymbolAxis axis : {XevtSymbolAxis(), Plain({{1, 1}}), Arc({{0, 0}, {1, 1}, {2, 0}})}) {
    const Stream before = Written(axis);
    GzGePoint3dArray points;
    std::vector<GzGeCurve3d*> curves;
    GzDbExtents extents;
    EXPECT_THAT(Drawn(axis), SizeIs(axis.IsArc() ? 4 : 0));
    EXPECT_THAT(Grips(axis), IsEmpty());
    EXPECT_EQ(axis.getStretchPoints(points), Gzad::eOk);
    EXPECT_TRUE(axis.GetEntityCurves(curves));
    EXPECT_TRUE(points.empty() && curves.empty());
    EXPECT_FALSE(axis.GetTabletExtents(extents, 0));
    EXPECT_EQ(axis.moveGripPointsAt({0, 1, 2, 3}, {1, 1}), Gzad::eOk);
    EXPECT_EQ(axis.moveStretchPointsAt({0}, {1, 1}), Gzad::eOk);
    EXPECT_FALSE(axis.SetAttrNum(XevtAtt::kPoint, -1) || axis.SetAttrNum(XevtAtt::kPoint, 32768));
    EXPECT_FALSE(axis.GetAttribute(XevtAtt::kPoint, -1) || axis.GetAttribute(XevtAtt::kPoint, 3));
    EXPECT_EQ(Written(axis), before);
  }
}

TEST_F(Axis, SnapsAndMeetsOthers) {
  const XevtSymbolAxis axis = Plain();
  EXPECT_THAT(SnapPoints(axis, GzDb::kOsModeEnd, 0), IsEmpty());
  EXPECT_THAT(SnapPoints(Arc(), GzDb::kOsModeEnd, 1), AreNear(kBend));
  EXPECT_THAT(SnapPoints(Arc(), GzDb::kOsModeMid, 2), IsEmpty());
  EXPECT_THAT(SnapPoints(axis, GzDb::kOsModeMid, 2), AreNear({{50, 0}}));
  // The foot of the perpendicular must fall on the line, so 130 finds nothing, while the nearest
  // point is held at the end, 100.
  EXPECT_THAT(SnapPoints(axis, GzDb::kOsModePerp, 2, {}, {30, 9}), AreNear({{30, 0}}));
  EXPECT_THAT(SnapPoints(axis, GzDb::kOsModePerp, 2, {}, {130, 9}), IsEmpty());
  EXPECT_THAT(SnapPoints(axis, GzDb::kOsModeNear, 2, {130, 9}), AreNear({{100, 0}}));

  for (const bool stamped : {false, true}) {
    XevtDbInfo::SetXevxStamp(Drawing(), stamped);
    // At height 6 the half circle of radius 10 has x = 8, since 36 + 64 = 100; -8 lies off the
    // line.
    EXPECT_THAT(Intersections(Plain({{0, 6}, {50, 6}}), Arc()), AreNear({{8, 6}}));
    EXPECT_THAT(Intersections(Plain(), GzDbXline({20, 5}, {0, 1})), AreNear({{20, 0}}));
    // Under the stamp plain lines and circles are not met, while axes and construction lines still
    // are.
    EXPECT_THAT(Intersections(Plain(), GzDbLine({20, 5}, {20, -5})), SizeIs(stamped ? 0 : 1));
    EXPECT_THAT(Intersections(Plain(), GzDbCircle({50, 0}, {0, 0, 1}, 5)), SizeIs(stamped ? 0 : 2));
  }
}

TEST_F(Axis, CopiesKeepTheLabelAndReferToThemselves) {
  XevtSymbolAxis source = Arc();
  source.GetTabletPosition()->SetDirectNumber(L"C", EkEDescription::kLargeLetter, L"x");
  source.DisableMove();
  XevtSymbolAxis assigned;
  assigned = source;
  XevtSymbolAxis constructed(source);
  for (XevtSymbolAxis* copy : {&assigned, &constructed}) {
    EXPECT_EQ(Written(*copy), Written(source));
    Put<std::int32_t>(Style(*copy), XevtAtt::kDescText, XevtPar::kNumberKind, EkEDescription::kRoman);
    EXPECT_EQ(Label(*copy), L"I");
  }
  EXPECT_EQ(Label(source), L"C");
}

TEST_F(Axis, CreateCopyTakesPlaceNameAndLookButAFreshNumber) {
  EXPECT_EQ(XevtSymbolAxis::CreateCopy({}), nullptr);
  std::unique_ptr<XevtSymbolAxis> source(XevtSymbolAxis::Create(true, false));
  EXPECT_TRUE(source->IsArc());
  Place(*source, kBend);
  source->SetAxisDescription(L"AB");
  XevtSymbolStyleAxis& style = Style(*source);
  style.GetAxis().colour = 3;
  style.GetAxis().lineWeight = 35;
  style.GetAxis().linetypeName = L"Dashed";
  style.GetAxis().beginTabletVisible = 0;
  style.GetTablet().colour = 4;
  style.GetTablet().shape = 5;
  style.GetTablet().size = 2;
  style.GetTablet().lineWeight = 50;
  style.GetDescText().height = 1;
  style.GetDescText().textStyle = L"Narrow";
  style.GetDescText().colour = 6;
  TurnEndTablet(*source, 1);
  const std::vector<std::wstring> look = LookOf(*source);
  const std::vector<std::wstring> fresh = LookOf(*std::unique_ptr<XevtSymbolAxis>(XevtSymbolAxis::Create(false, true)));
  // A guard for the check below: a value equal to a new axis's would pass without having been
  // copied.
  for (std::size_t i = 0; i < look.size(); ++i) EXPECT_NE(fresh[i], look[i]) << "a new axis has value " << i;

  const std::unique_ptr<XevtSymbolAxis> copy(XevtSymbolAxis::CreateCopy(Append(std::move(source))));
  EXPECT_EQ(LookOf(*copy), look);
  Style(*copy).GetTablet().shape = 0;
  // The copy is straight and runs along the first leg of the bend; dragging its middle moves it by
  // 10. Its end tablet keeps the place of the arc's last point, now (20, -20), and size 2 drawn a
  // hundredfold has radius 100, hence the centre (20, 80).
  Drag(*copy, 1, {10, 0});
  EXPECT_EQ(Label(*copy), L"2");
  EXPECT_THAT(Drawn(*copy), ElementsAre(AllOf(IsPolyline({{0, -20}, {0, 0}}), HasColour(3)), IsCircle({20, 80}, 100),
                                        IsText(L"AB", {20, 80}, 100)));
}

TEST_F(Axis, MoveToDbBringsWhatTheDestinationLacks) {
  AddRecord<GzDbLinetypeTable>(Drawing(), L"Dashed");
  AddRecord<GzDbTextStyleTable>(Drawing(), L"Narrow");
  Drawing().setLtscale(6);
  GzDbDatabase& destination = NewDrawing();
  XevtSymbolAxis axis = Plain();
  Style(axis).GetAxis().linetypeName = L"Dashed";
  Style(axis).GetDescText().textStyle = L"Narrow";
  // 6 / 2 = 3. With 0 in the destination no ratio can be formed and the 3 stays.
  for (const double ltscale : {2.0, 0.0}) {
    destination.setLtscale(ltscale);
    XevtSymbolAxis::MoveToDb(&axis, &Drawing(), &destination);
    EXPECT_EQ(axis.linetypeScale(), 3);
  }
  EXPECT_EQ(axis.linetypeId(), destination.continuousLinetypeId());
  EXPECT_FALSE(FindRecord<GzDbLinetypeTable>(&destination, L"Dashed").isNull());
  EXPECT_FALSE(FindRecord<GzDbTextStyleTable>(&destination, L"Narrow").isNull());
}

TEST_F(Axis, ReadsEveryVersionAndRefusesTheRest) {
  XevtSymbolStyleAxis style;
  style.GetDescText().prefix = L"A";
  const Stream base = WrittenBy<XevtSymbol>(XevtSymbolAxis());
  const Stream points{std::int16_t{2}, 1, GzGePoint3d{1, 2}, 1, GzGePoint3d{9, 2}};
  // Builds the data as a given version stores it: later versions add fields behind those of the
  // earlier ones, so the front is the same for 1 to 8.
  const auto stored = [&](int version, int tabletVersion = 3) {
    Stream data = base + Stream{version} + points + Stream{tabletVersion, L"12", L"", 5, 12, L"own"} +
                  Stream{1, GzGePoint3d{11, 3}, 3 * kPi / 4} + Written(style);
    if (version >= 2) data = data + Stream{1, 1};
    if (version >= 3) data = data + Stream{1, GzGePoint3d{0, 3}, 7.0};
    if (version >= 6) data = data + Stream{1, 1};
    if (version >= 7) data.emplace_back(true);
    if (version >= 8) data.emplace_back(false);
    return data;
  };
  for (int version = 1; version <= 8; ++version) {
    SCOPED_TRACE(version);
    XevtSymbolAxis axis;
    ASSERT_EQ(Read(stored(version), axis), Gzad::eOk);
    const auto tablet = [&](std::int32_t attribute) {
      return dynamic_cast<XevtADescPoint&>(*axis.GetAttribute(attribute, 0));
    };
    // Before 3 the tablets sit on the axis's end points, from 3 on at stored places. Before 4 the
    // end angle 3 pi / 4 is turned round to -pi / 4 and counts as the user's. Before 5 the text is
    // the style's prefix and the number, A12; later it is the stored text.
    EXPECT_THAT(tablet(XevtAtt::kDescPoint).point, version < 3 ? IsNear({1, 2}) : IsNear({0, 3}));
    EXPECT_THAT(tablet(XevtAtt::kEndDescPoint).point, version < 3 ? IsNear({9, 2}) : IsNear({11, 3}));
    EXPECT_DOUBLE_EQ(tablet(XevtAtt::kEndDescPoint).angle, version < 4 ? -kPi / 4 : 3 * kPi / 4);
    EXPECT_EQ(Style(axis).GetAxis().endTabletUseUserAngle, version < 4);
    EXPECT_EQ(Style(axis).GetAxis().beginTabletUseUserAngle, version == 3);
    EXPECT_STREQ(axis.GetAxisDescription(), version < 5 ? L"A12" : L"own");
    EXPECT_EQ(axis.GetTabletPosition()->GetNumberKind(), version < 5 ? 0 : 5);
    EXPECT_EQ(axis.IsArc(), version >= 6);
    if (version == 3) {
      EXPECT_DOUBLE_EQ(tablet(XevtAtt::kDescPoint).angle, 7 - 2 * kPi);
    } else if (version == 8) {
      EXPECT_EQ(Written(axis), stored(8));
    }
  }

  // A later version, a later tablet version and a negative count are refused alike, and the failed
  // read leaves the axis without the two points it had.
  XevtSymbolAxis axis = Plain();
  EXPECT_EQ(Read(stored(9), axis), Gzad::eNewerVersion);
  EXPECT_EQ(Read(stored(8, 4), axis), Gzad::eNewerVersion);
  EXPECT_EQ(Read(base + Stream{8, std::int16_t{-1}}, axis), Gzad::eNewerVersion);
  EXPECT_EQ(axis.GetAttribute(XevtAtt::kPoint, 0), nullptr);
}

TEST_F(Axis, SurvivesDamagedData) {
  ExpectSurvivesDamage(Arc());
  for (const int shape : {1, 4, 8}) {
    XevtSymbolAxis axis = Plain(kLine, shape);
    TurnEndTablet(axis, 1);
    ExpectSurvivesDamage(axis);
  }
}

TEST_F(Axis, FitsOnASheetInEveryShape) {
  for (int shape = 0; shape < 9; ++shape) {
    const double x = 30.0 * shape;
    XevtSymbolAxis upright = Plain({{x, 0}, {x, 25}}, shape);
    XevtSymbolAxis slanted = Plain({{x + 8, -55}, {x - 4, -30}}, shape);
    XevtSymbolAxis bent = Arc();
    Style(bent).GetTablet().shape = shape;
    // The right-hand factor acts first, so the bend shrinks about the origin before it is moved
    // into its column.
    bent.transformBy(GzGeMatrix3d::translation({x, -85}) * GzGeMatrix3d::scaling(0.8));
    TurnEndTablet(bent, kPi / 6);
    for (XevtSymbolAxis* axis : {&upright, &slanted, &bent}) {
      ExpectOneDrawing(*axis);
      AddToSheet(Drawn(*axis));
    }
  }
  WriteSheet("axes.svg");
}

}  // namespace
