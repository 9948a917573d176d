/*
 * Draws a shadow inside each opening. The stored outlines are joined into polygons, each polygon
 * is moved inwards by the style's offset, and the shadow made from it is filled if the style asks
 * for it, then edged. Polygons and shadows are worked out anew at each drawing; what is filed is
 * the outlines and the style, after the base symbol's data.
 */
#include "XEVTSymbolObj/holes/XevtSymbolHoleBase.h"

#include <cmath>
#include <numbers>

#include "EkCommon/KpfFields.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/holes/OutlineDrawing.h"

namespace {

// By orientation.
constexpr GzGeVector2d kShadowDirections[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

// A bulge is the tangent of a quarter of the arc's sweep, so the limit is the bulge of one step of
// an approximated circle. With 32 steps a sweep is 11.25 degrees and the limit about 0.0491. The
// small addition keeps rounding from splitting an arc that is just one step long.
XevtGe::Polyline WithShortArcs(XevtGe::Polyline outline) {
  const double sweep = 2 * std::numbers::pi / XevtGe::CircleApproxNum();
  outline.DivideArcSegments(std::tan(sweep / 4) + XevtGe::g_eps.Math());
  return outline;
}

std::vector<XevtGe::Polygon> JoinIntoPolygons(const std::vector<XevtGe::Polyline>& outlines) {
  XevtGe::PolygonCreator creator;
  for (const XevtGe::Polyline& outline : outlines) {
    if (IsDrawable(outline)) creator.AddPolyline(outline.HasAnyArc() ? WithShortArcs(outline) : outline);
  }
  // Overlaps must go before the joining, which would otherwise meet the same stretch twice.
  creator.RemoveOverlappedPolylines();
  creator.JoinIntoPolygons();
  return creator.GetPolygons();
}

}  // namespace

EK_DEFINE_CLASS(XevtSymbolHoleBase, XevtSymbol);

const wchar_t* XevtSymbolHoleBase::GetName() const { return SymbolObjectName(XevtObj::kHole); }

GzGeVector2d XevtSymbolHoleBase::GetShadowDir() const {
  const std::int32_t orientation = style_.GetHole().orientation;
  // These are diagonals of length sqrt(2), not unit vectors.
  return orientation >= 0 && orientation < std::ssize(kShadowDirections) ? kShadowDirections[orientation]
                                                                         : GzGeVector2d{};
}

void XevtSymbolHoleBase::Draw(XevtIDrawContext& context) const {
  const XevtAStyleHoleSymbol& hole = style_.GetHole();
  // From paper to model length: an offset of 5 mm at scale 0.01 with 1000 mm per unit gives 5 / 10
  // = 0.5 units.
  const double inset = hole.offset / (Scale() * MmPerModelUnit());
  if (!IsDrawable(inset)) return;
  for (XevtGe::Polygon& polygon : JoinIntoPolygons(outlines_)) {
    XevtGe::Polygon shadow;
    // ShiftEdges changes the polygon itself, so the shadow is made from the shrunken shape. A
    // failure skips this polygon and the others are still drawn.
    if (!polygon.ShiftEdges(-inset) || !polygon.MakeShadow(shadow, GetShadowDir(), hole.angle)) continue;
    if (hole.isFill) DrawHatch(context, shadow);
    DrawBorder(context, shadow);
  }
}

int XevtSymbolHoleBase::DrawHatch(XevtIDrawContext& context, const XevtGe::Polygon& shadow) const {
  FillOutline(context, shadow.GetPolyline(), style_.GetHole().fillColour);
  return 1;
}

int XevtSymbolHoleBase::DrawBorder(XevtIDrawContext& context, const XevtGe::Polygon& shadow) const {
  SetPen(context, style_.GetHole().colour, style_.GetHole().lineWeight);
  DrawStraightEdges(context, XevtGe::Polyline(shadow.GetPointsArray(), shadow.GetBulgesArray()));
  return 1;
}

// Stored order: append only.
void XevtSymbolHoleBase::Fields(auto& filer, auto& symbol) {
  // Reading and writing share this function, so their orders cannot drift apart.
  filer.Version(m_nLastVersion);
  filer.template List<std::int32_t>(symbol.outlines_);
  filer.Field(symbol.style_);
}

Gzad::ErrorStatus XevtSymbolHoleBase::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolHoleBase::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}
