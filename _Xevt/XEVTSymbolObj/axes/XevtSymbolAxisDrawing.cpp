/*
 * Draws the axis line and its tablets, and derives curves, tablet extents and intersections from
 * the same points. Draw handles the line first and then the tablets, whose data TabletAt gathers
 * from the style, the tablet points and DrawingFactor. An axis with its own scale goes through
 * subWorldDraw; otherwise subViewportDraw has to set viewportScale_ before it hands over to the
 * base class. That scale stays in the object, so tablet sizes, extents and grips asked for later
 * follow the viewport drawn last.
 */
#include <algorithm>
#include <memory>

#include "EkCommon/Opened.h"
#include "XEVTKemRoot/XevtDrawContext.h"
#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XevtDrawingObj/XevtDViewport.h"

namespace {

// The tablets have the markers from 1; the pieces of the line count from here.
constexpr GzGsMarker kFirstLineMarker = 2;

bool IsKnownViewport(const GzGiViewportDraw& draw) {
  return (draw.viewportId() != 0 && draw.isValidId(draw.viewportId())) || draw.viewportObjectId().isValid();
}

// The result is null when the viewport does not open or carries no such info; the caller then
// stays at the default scale.
GzDbObjectId LinkedView(GzDbObjectId viewportId) {
  const Opened<GzDbViewport> viewport(viewportId, GzDb::kForRead);
  if (!viewport) return {};
  using Info = XevtPrintViewportExtObjInfo;
  const std::unique_ptr<Info> info(
      Info::OpenXevtPrintViewportExtObjInfo(XEVTUtil::getXevtExtInfoId(viewport.Get(), Info::kKey)));
  return info ? info->GetLinkedObjectId() : GzDbObjectId();
}

}  // namespace

double XevtSymbolAxis::DrawingFactor() const {
  if (!(Scale() > 0 && MmPerModelUnit() > 0)) return 1;
  // Turns paper millimetres into model units. With a viewport scale of 0.01 and 1 mm per unit the
  // factor is 100, so a tablet of size 10 measures 1000 units; with 1000 mm per unit it measures
  // 1.
  return 1 / (behaviour_.Get() == kOwnScale ? Scale() : viewportScale_) / MmPerModelUnit();
}

double XevtSymbolAxis::GetModelTabletSize() const {
  assertReadEnabled();
  return style_.GetTablet().size * DrawingFactor();
}

bool XevtSymbolAxis::ShowsTablet(End end) const {
  const XevtAStyleAxis& record = style_.GetAxis();
  // A stored value other than 1 hides the tablet.
  return (end == kBegin ? record.beginTabletVisible : record.endTabletVisible) == 1;
}

// The result is a copy: whoever changes it, as moveTabletGripPointsAt does, must write the changes
// back. The direction points outwards, from the neighbouring point to the end, so for (0,0) and
// (10,0) it is (-10,0) at the beginning and (10,0) at the end.
XevtPseudoDiTablet::Tablet XevtSymbolAxis::TabletAt(End end) const {
  const XevtAStyleAxis& record = style_.GetAxis();
  const XevtAStyleDescTablet& frame = style_.GetTablet();
  return {.size = frame.size,
          .factor = DrawingFactor(),
          .shape = static_cast<EkEDescription::EkDescriptionTabletShape>(frame.shape),
          .useUserAngle = (end == kBegin ? record.beginTabletUseUserAngle : record.endTabletUseUserAngle) == 1,
          .userAngle = tabletPoints_[end].angle,
          .colour = frame.colour,
          .lineWeight = frame.lineWeight,
          .textRecord = style_.GetDescText(),
          .text = tablet_.GetDescription(),
          .point = tabletPoints_[end].point,
          .direction = FromEnd(end) - FromEnd(end, 1),
          .formworkStamp = formworkStamp_};
}

void XevtSymbolAxis::Draw(XevtIDrawContext& context) const {
  const auto isDrawable = [](const XevtAPoint3d& point) { return IsDrawable(point.Get()); };
  // One undrawable coordinate suppresses the whole axis, tablets included.
  if (points_.size() < 2 || !std::ranges::all_of(points_, isDrawable)) return;
  if (!tabletOnly_) DrawAxisLine(context);
  // Without this the tablets would inherit the line type of the axis.
  context.SetLineType(ContinuousLinetype());
  for (const End end : kEnds) DrawTablet(context, end);
}

void XevtSymbolAxis::DrawAxisLine(XevtIDrawContext& context) const {
  const XevtAStyleAxis& record = style_.GetAxis();
  SetPen(context, record.colour, record.lineWeight);
  if (MmPerModelUnit() > 0) {
    // With the stamp, dashes follow the viewport: at a scale of 0.02 the line type scale is 0.01 /
    // 0.02 = 0.5.
    context.SetLineTypeScale(formworkStamp_ ? kDefaultViewportScale / viewportScale_ : 1 / MmPerModelUnit());
  }
  const GzDbObjectId linetype = FindRecord<GzDbLinetypeTable>(nullptr, record.linetypeName);
  context.SetLineType(linetype.isNull() ? ContinuousLinetype() : linetype);

  // A straight axis with three points gets the markers 2 and 3, an arc axis 2, 3 and 4.
  GzGsMarker marker = kFirstLineMarker;
  if (axisKind_.Get() == kStraight) {
    for (std::size_t i = 1; i < points_.size(); ++i) DrawLine(context, Point(i - 1), Point(i), marker++);
  } else if (axisKind_.Get() == kArc && HasItsPoints()) {
    DrawLine(context, Point(0), Point(1), marker);
    context.CircularArc({Point(1), Point(2), Point(3)}, marker + 1);
    DrawLine(context, Point(3), Point(4), marker + 2);
  }
}

int XevtSymbolAxis::DrawTablet(XevtIDrawContext& context, End end) const {
  return ShowsTablet(end) ? XevtPseudoDiTablet::DrawTablet(context, TabletAt(end)) : 0;
}

bool XevtSymbolAxis::GetTabletExtents(GzDbExtents& extents, int which) const {
  // The check of the number has to precede the cast to End, which indexes tabletPoints_.
  if (!HasItsPoints() || (which != kBegin && which != kEnd)) return false;
  XevtDrawContextExtents context(this, extents);
  return DrawTablet(context, static_cast<End>(which)) != 0;
}

bool XevtSymbolAxis::subWorldDraw(GzGiWorldDraw* draw) {
  // True reports the drawing as complete, so nothing is drawn for a proxy.
  if (draw->regenType() == kGzGiSaveWorldDrawForProxy) return true;
  return behaviour_.Get() == kOwnScale && XevtSymbol::subWorldDraw(draw);
}

void XevtSymbolAxis::subViewportDraw(GzGiViewportDraw* draw) {
  recordGraphicsModified(true);
  // Reset first, so that a viewport without a linked view does not draw at the scale of the one
  // before it.
  viewportScale_ = kDefaultViewportScale;
  if (IsKnownViewport(*draw)) {
    if (XevtDViewport::IsNotVisible(draw, objectId())) return;
    const Opened<XevtDViewport> view(LinkedView(draw->viewportObjectId()), GzDb::kForRead);
    if (view && view->GetScale() > 0) viewportScale_ = view->GetScale();
  }
  XevtSymbol::subViewportDraw(draw);
}

Gzad::ErrorStatus XevtSymbolAxis::subExplode(GzDbEntityArray& pieces) const {
  return XevtDViewport::IsNotVisible(nullptr, objectId()) ? Gzad::eOk : XevtSymbol::subExplode(pieces);
}

// The curves are allocated here and not kept, so the caller has to delete them. The answer is true
// even when none were added.
bool XevtSymbolAxis::GetEntityCurves(std::vector<GzGeCurve3d*>& curves) const {
  if (axisKind_.Get() == kStraight) {
    for (std::size_t i = 1; i < points_.size(); ++i) curves.push_back(new GzGeLineSeg3d(Point(i - 1), Point(i)));
  } else if (axisKind_.Get() == kArc && HasItsPoints()) {
    curves.push_back(new GzGeLineSeg3d(Point(0), Point(1)));
    curves.push_back(new GzGeCircArc3d(Point(1), Point(2), Point(3)));
    curves.push_back(new GzGeLineSeg3d(Point(3), Point(4)));
  }
  return true;
}

Gzad::ErrorStatus XevtSymbolAxis::subIntersectWith(const GzDbEntity* other, GzDb::Intersect type,
                                                   GzGePoint3dArray& points, GzGsMarker thisMarker,
                                                   GzGsMarker otherMarker) const {
  // This has to come before the fast search, which could otherwise report points on a plain line.
  if (formworkStamp_ && GzDbLine::cast(other)) return Gzad::eOk;
  if (XevtFastIntersectionUtil::GetIntersectionPoints(this, other, points)) return Gzad::eOk;
  if (formworkStamp_ && !GzDbXline::cast(other)) return Gzad::eOk;
  return XevtSymbol::subIntersectWith(other, type, points, thisMarker, otherMarker);
}
