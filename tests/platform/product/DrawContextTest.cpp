/*
 * Draws one sample entity through the three drawing contexts (viewport, extents and explosion) and
 * compares what comes out. Sampler sends the same calls to whichever context it is given, so the
 * tests can check primitives, bounds and pieces against one list of twelve. Path adds curves to it
 * for the intersection tests. The remaining tests cover a viewport linked to a view that hides
 * entities, and the meaning of a null drawing. Changing Sampler::Draw shifts the counts and
 * coordinates expected further down.
 */
#include <array>

#include "Tessary/GzDbHatch.h"
#include "XEVTKemRoot/XevtCurveEntity.h"
#include "XEVTKemRoot/XevtDrawContext.h"
#include "XEVTKemRoot/XevtTextStyle.h"
#include "XeVTCore/XeVTCoreAPI.h"
#include "XeVTCore/XevtDbScope.h"
#include "XevtDrawingObj/XevtDViewport.h"
#include "XevtDrawingObj/XevtDbInfo.h"
#include "tests/support/Drawn.h"
#include "tests/support/HostTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr GzGeVector3d kUp{0, 0, 1};

// Uses every operation of the context, in a viewport draw unless a view hides it.
class Sampler : public XevtCurveEntity {
 public:
  const wchar_t* GetName() const override { return L"Sampler"; }

  // Returning false leaves the drawing to subViewportDraw.
  bool subWorldDraw(GzGiWorldDraw*) override { return false; }
  void subViewportDraw(GzGiViewportDraw* draw) override {
    recordGraphicsModified();
    XevtDrawContextViewport context(this, draw);
    if (!XevtDViewport::IsNotVisible(draw, objectId())) Draw(context);
  }
  Gzad::ErrorStatus subGetGeomExtents(GzDbExtents& extents) const override {
    XevtDrawContextExtents context(this, extents);
    Draw(context);
    // The context converts to the status of what was drawn through it, so an error met inside
    // Draw, which returns nothing, still reaches the caller. subExplode relies on the same
    // conversion.
    return context;
  }
  Gzad::ErrorStatus subExplode(GzDbEntityArray& pieces) const override {
    XevtDrawContextExplode context(this, pieces);
    Draw(context);
    return context;
  }

 private:
  static void Draw(XevtIDrawContext& context) {
    // Drawn before a setting is made, so it shows the entity's own colour 6 and the default line
    // weight -1. The last argument here is the marker, 2.
    context.Polyline(2, std::array<GzGePoint3d, 2>{{{0, 0}, {4, 0}}}.data(), 2);
    context.SetColourIndex(1);
    context.SetLineWeight(35);
    context.SetLineType(XeVTCoreAPI::GetLinetypeId(L"CONTINUOUS"));
    context.SetLineTypeScale(7);
    context.SetFillType(2);
    context.Polyline({{0, 0}, {1, 1}, {2, 0}}, 3);
    context.Circle({-10, 0}, 2, kUp, 1);
    // The reversed normal makes the arc run clockwise: from (3, -20) it passes (0, -23), not (0,
    // -17), on its way to (-3, -20).
    context.Arc({3, -20}, {-3, -20}, {0, -20}, -kUp, 1);
    // The three points lie on one line, so no circle passes through them; a straight line from (0,
    // 0) to (3, 3) is expected instead.
    context.CircularArc({{0, 0}, {1, 1}, {3, 3}}, 4);

    GzDbMText label({L"AB", {20, 0}, 10});
    label.setColourIndex(5);
    context.MText(label, true);
    label.setContents(L"C");
    context.FormworkMText(label, false);
    GzDbText sign({0, 1}, L"+", {}, 2, 0);
    sign.setHorizontalMode(GzDb::kTextRight);
    context.Text(sign, 6);

    GzDbHatch hatch({{{{{0, 0}, {2, 0}, {0, 2}}, {}}}, 0});
    hatch.setColourIndex(3);
    // The two flags choose the context's colour and the context's line weight over the entity's
    // own. Here the hatch keeps its colour 3 but takes weight 35; the next call takes colour 1 and
    // keeps weight -1.
    context.Entity(hatch, 7, false, true);
    context.Entity(hatch, 8, true, false);
    // Yields two primitives, a shaft and a filled head. With size 6 and the tip at (0, 30), the
    // base of the head lies at y = 24 and reaches 1 to either side.
    context.Arrow({0, 0}, {0, 30}, L"", 6, false);
  }
};

using DrawContext = HostTest;

TEST_F(DrawContext, DrawsEachPieceWithTheSettingsInForce) {
  Sampler sampler;
  sampler.setColourIndex(6);
  const Primitives drawn = Drawn(sampler);
  const auto pen = [](int colour, int weight, GzGsMarker marker) {
    return AllOf(HasColour(colour), HasLineWeight(weight), HasMarker(marker));
  };
  const auto triangle = IsFill({{0, 0}, {2, 0}, {0, 2}});
  ASSERT_THAT(drawn, ElementsAre(AllOf(IsPolyline({{0, 0}, {4, 0}}), pen(6, -1, 2)),
                                 AllOf(IsPolyline({{0, 0}, {1, 1}, {2, 0}}), pen(1, 35, 3)),
                                 AllOf(IsCircle({-10, 0}, 2), pen(1, 35, 1)), IsArc({3, -20}, {0, -23}, {-3, -20}),
                                 AllOf(IsPolyline({{0, 0}, {3, 3}}), HasMarker(4)),
                                 AllOf(IsText(L"AB", {20, 0}, 10), pen(5, 35, 0)), IsText(L"C", {20, 0}, 10),
                                 AllOf(IsText(L"+", {0, 1}, 2), pen(256, 35, 6)), AllOf(triangle, pen(3, 35, 7)),
                                 AllOf(triangle, pen(1, -1, 8)), AllOf(IsPolyline({{0, 0}, {0, 30}}), pen(1, 35, 0)),
                                 AllOf(IsFill({{0, 30}, {1, 24}, {-1, 24}}), HasColour(1))));
  EXPECT_EQ(drawn[1].traits.linetype, Drawing().continuousLinetypeId());
  EXPECT_EQ(Exploded(sampler).at(1)->linetypeScale(), 7);

  GzDbExtents extents;
  EXPECT_EQ(sampler.getGeomExtents(extents), Gzad::eOk);
  // The left bound is the circle's, -10 - 2; the lower one is the bottom of the arc. On the right
  // the label "AB" starts at 20 and is two letters of width 7, which gives 34. The arrow's tip
  // sets the top.
  EXPECT_THAT(extents, Spans({-12, -23}, {34, 30}));
  ExpectOneDrawing(sampler);
}

TEST_F(DrawContext, ExplosionReportsAPieceThatCannotBeMade) {
  GzDbEntityArray pieces;
  // One failed allocation costs one piece: the status reports it, and the other eleven of the
  // twelve are still delivered.
  probes::FailNth(probes::kAllocate, 8);
  EXPECT_EQ(Sampler().explode(pieces), Gzad::eOutOfMemory);
  probes::StopFailing();
  // The explosion hands its pieces to the caller, so the unique pointers take them over and delete
  // them.
  EXPECT_THAT(std::vector<std::unique_ptr<GzDbEntity>>(pieces.begin(), pieces.end()), SizeIs(11));
}

class Path : public Sampler {
 public:
  explicit Path(GzGePoint3dArray points) : points_(std::move(points)) {}

  // The curves are allocated here and left to the caller. A path of fewer than two points adds
  // none but still returns true.
  bool GetEntityCurves(std::vector<GzGeCurve3d*>& curves) const override {
    for (std::size_t i = 1; i < points_.size(); ++i) curves.push_back(new GzGeLineSeg3d(points_[i - 1], points_[i]));
    return true;
  }
  using Sampler::subIntersectWith;
  // The using-declaration above keeps the base's other overloads visible, which this override
  // would otherwise hide.
  Gzad::ErrorStatus subIntersectWith(const GzDbEntity* other, GzDb::Intersect type, GzGePoint3dArray& points,
                                     GzGsMarker, GzGsMarker) const override {
    return GzDbPolyline(points_).intersectWith(other, type, points);
  }

 private:
  GzGePoint3dArray points_;
};

TEST_F(DrawContext, EntitiesOfTheProductMeetByTheirCurves) {
  const Path peak({{0, 0}, {2, 2}, {4, 0}});
  const Path level({{0, 2}, {9, 2}});
  const Path empty({});
  const GzDbLine line({0, 1}, {0.5, 1});
  GzGePoint3dArray points;
  EXPECT_TRUE(XevtFastIntersectionUtil::GetIntersectionPoints(&peak, &level, points));
  EXPECT_FALSE(XevtFastIntersectionUtil::GetIntersectionPoints(&peak, &empty, points));
  EXPECT_FALSE(XevtFastIntersectionUtil::GetIntersectionPoints(&peak, &line, points));
  // The peak touches the level at a corner shared by two of its segments, yet the point is listed
  // once. The two failed calls, one with an empty path and one with a plain line, added nothing.
  EXPECT_THAT(points, AreNear({{2, 2}}));

  // The line ends at x = 0.5, short of the peak. Extended along y = 1 it meets the rising side at
  // x = 1 and the falling side at x = 3.
  EXPECT_THAT(Intersections(line, peak, GzDb::kExtendThis), AreNear({{1, 1}, {3, 1}}));
  EXPECT_EQ(line.intersectWith(std::make_unique<Sampler>().get(), GzDb::kExtendThis, points), Gzad::eNotApplicable);
}

TEST_F(DrawContext, ViewportLeadsToItsView) {
  const GzDbObjectId shown = Append(std::make_unique<Sampler>());
  const GzDbObjectId hidden = Append(std::make_unique<Sampler>());
  auto view = std::make_unique<XevtDViewport>();
  view->SetScale(0.02);
  view->Hide(hidden);
  const GzDbObjectId viewId = Store(L"view", std::move(view));
  const GzDbObjectId viewport = Append(std::make_unique<GzDbViewport>());
  // The temporary that holds the viewport open for writing closes it at the end of this statement,
  // before it is opened for reading below.
  ASSERT_EQ(XevtPrintViewportExtObjInfo::Link(*Opened<GzDbViewport>(viewport, GzDb::kForWrite), viewId), Gzad::eOk);

  const std::unique_ptr<XevtPrintViewportExtObjInfo> info(XevtPrintViewportExtObjInfo::OpenXevtPrintViewportExtObjInfo(
      XEVTUtil::getXevtExtInfoId(Opened<GzDbViewport>(viewport, GzDb::kForRead).Get(), L"XevtExtInfo")));
  ASSERT_TRUE(info);
  EXPECT_EQ(Opened<XevtDViewport>(info->GetLinkedObjectId(), GzDb::kForRead)->GetScale(), 0.02);

  EXPECT_THAT(Drawn(shown, {viewport}), SizeIs(12));
  EXPECT_THAT(Drawn(hidden, {viewport}), IsEmpty());
  EXPECT_THAT(Drawn(hidden), SizeIs(12));
  // Without a draw the answer depends on the active view: the entity counts as visible until
  // SetActive names the view that hides it.
  EXPECT_FALSE(XevtDViewport::IsNotVisible(nullptr, hidden));
  XevtDViewport::SetActive(viewId);
  EXPECT_TRUE(XevtDViewport::IsNotVisible(nullptr, hidden));
}

TEST_F(DrawContext, NullMeansTheWorkingDrawingIfThereIsOne) {
  XevtDbInfo::SetXevxStamp(Drawing(), true);
  XEVTUtil::SetMMPerModelUnit(Drawing(), 1000);
  SaveAndReload();
  EXPECT_TRUE(XevtDbInfo::IsXevxStamp(nullptr));
  EXPECT_FALSE(XevtDbInfo::IsXevxStamp(&NewDrawing()));
  EXPECT_EQ(XEVTUtil::GetMMPerModelUnit(nullptr), 1000);
  EXPECT_EQ(FindTextStyleId(L"STANDARD"), Drawing().standardTextStyleId());
  EXPECT_TRUE(FindTextStyleId(L"unknown").isNull());

  // Now there is no working drawing either, so null leads to defaults: no stamp, 1 mm per unit,
  // and a text style that can still measure.
  const XevtDbScope none(nullptr);
  EXPECT_FALSE(XevtDbInfo::IsXevxStamp(nullptr));
  EXPECT_EQ(XEVTUtil::GetMMPerModelUnit(nullptr), 1);
  EXPECT_EQ(FindTextStyle(L"Standard", 10).extents(L"A"), (GzGePoint2d{7, 10}));
}

}  // namespace
