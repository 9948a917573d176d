/*
 * Draws two triangles that meet at the centre of a hole. Draw joins the outlines, and FindBorders
 * trims the path to them, looks across the path at both ends for the hole's corners, and derives
 * four borders and the centre. A border and the centre then make a triangle, to be filled or
 * edged. If a step finds nothing, the borders stay empty and nothing is drawn. The results are not
 * kept, so each drawing starts again from the outlines, the path and the style.
 */
#include "XEVTSymbolObj/holes/XevtSymbolHoleCastBase.h"

#include <map>
#include <optional>

#include "EkCommon/KpfFields.h"
#include "XEVTAppSet/XEVTEpsilon.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/holes/OutlineDrawing.h"

namespace {

using XevtGe::Polyline;
using XevtGe::SingleSegment2d;

enum FillKind : std::int32_t { kFillEnds = 1, kFillSides = 2 };
// The order in which FindBorders adds the borders; Draw uses these as indices.
enum BorderIndex { kStart, kLeftSide, kEnd, kRightSide, kBorderCount };

// Where a line across the path meets the outline, as seen along the path.
struct Crossing {
  GzGePoint2d right;
  GzGePoint2d left;
};

// The stretch of the path that the outline covers. Its ends lie on the path's chord, also for an arc.
std::optional<SingleSegment2d> TrimToOutline(SingleSegment2d path, const Polyline& outline) {
  GzGePoint2d first;
  GzGePoint2d last;
  // The outline's outermost points along the path usually lie beside it, so they are then dropped
  // onto the chord. For a path along the x axis and corners from x = 2 to x = 6, the stretch runs
  // from (2, 0) to (6, 0).
  if (!XevtGe::FindFahrestPoints(outline.Points(), path.AsVector(), first, last)) return {};
  const GzGeLine3d chord(gzgeTo3d(path.GetFirstPoint()), gzgeTo3d(path.AsVector()));
  first = gzgeTo2d(chord.closestPointTo(gzgeTo3d(first)));
  last = gzgeTo2d(chord.closestPointTo(gzgeTo3d(last)));
  if (path.IsLineSegment()) {
    path.SetLineSegment(first, last);
  } else {
    // The ends have moved, so an arc needs a new middle: the point of the old arc closest to the
    // middle of the new chord.
    path.Set(first, path.GetClosestPoint(gzgeMidpoint(first, last), false), last);
  }
  return IsDrawable(path.GetMiddlePoint()) ? std::optional(path) : std::nullopt;
}

// The outline's corners, and the points where its arcs cross the line. Straight edges add none of their own.
std::map<double, GzGePoint2dArray> PointsByDistance(const Polyline& outline, const GzGeLine3d& line) {
  const GzGeVector3d normal = line.direction().perpVector();
  const auto side = [&](const GzGePoint2d& point) { return normal.dotProduct(gzgeTo3d(point) - line.pointOnLine()); };

  std::map<double, GzGePoint2dArray> points;
  XevtGe::Segment edge;
  for (int i = 0; i < outline.GetSegNum(); ++i) {
    // The product is positive when both ends lie on the same side of the line. What remains are
    // arcs that end on different sides or on the line itself.
    if (!outline.GetSegment(i, edge) || edge.bulge == 0 || side(edge.first) * side(edge.last) > 0) continue;
    for (const GzGePoint3d& point : SingleSegment2d(edge).GetCircArcSegment().intersectWith(line)) {
      // These lie on the line, so they join the corners at distance 0 and are looked at first.
      points[0].push_back(gzgeTo2d(point));
    }
  }
  for (const GzGePoint2d& corner : outline.Points()) {
    // Rounding must not rank the corners that lie on the line, or the search could stop halfway along a slanted edge.
    const double distance = line.distanceTo(gzgeTo3d(corner));
    points[distance > XEVT_EPSILON().length ? distance : 0].push_back(corner);
  }
  return points;
}

// Starts with the points on the line, and takes in farther ones as long as each step at least doubles the width.
std::optional<Crossing> FindCrossing(const Polyline& outline, const GzGePoint2d& origin, const GzGeVector2d& toLeft) {
  // As shares of the greatest distance of a corner from the line.
  constexpr double kSearchDepth = 1.0 / 4;
  // With the farthest corner at 10, the search ends at distance 2.5 and the width must exceed
  // 0.25.
  constexpr double kLeastWidth = 1.0 / 40;

  const auto byDistance = PointsByDistance(outline, GzGeLine3d(gzgeTo3d(origin), gzgeTo3d(toLeft)));
  if (byDistance.empty()) return {};
  const double extent = byDistance.rbegin()->first;

  GzGePoint2dArray taken;
  Crossing best;
  double bestWidth = 0;
  // The map runs from near to far. Take corners (0, 0), (1, 2), (10, 2) and (10, 0) and a line
  // across at x = 0: the first corner alone has no width, the one at distance 1 brings it to about
  // 2.24, and distance 10 ends the search. So a slanted end is found whole.
  for (const auto& [distance, points] : byDistance) {
    if (distance >= extent * kSearchDepth) break;
    taken.insert(taken.end(), points.begin(), points.end());
    Crossing found;
    if (!XevtGe::FindFahrestPoints(taken, toLeft, found.right, found.left)) continue;
    const double width = found.right.distanceTo(found.left);
    // A point that adds little width belongs to a side of the hole rather than to its end. After a
    // width of 2, one of 3 stops the search and the 2 is kept.
    if (2 * bestWidth > width) break;
    best = found;
    bestWidth = width;
  }
  return bestWidth > extent * kLeastWidth ? std::optional(best) : std::nullopt;
}

double BulgeThrough(const GzGePoint2d& first, const GzGePoint2d& through, const GzGePoint2d& last) {
  SingleSegment2d arc;
  arc.Set(first, through, last);
  return arc.GetBulge();
}

GzGeLineSeg3d Diagonal(const GzGePoint2d& from, const GzGePoint2d& to) { return {gzgeTo3d(from), gzgeTo3d(to)}; }

// The border comes by value, so the caller's stays as it is. Its own bulge is kept, which lets a
// filled side follow a curved hole.
Polyline Triangle(Polyline border, const GzGePoint3d& centre) {
  border.AppendPoint(gzgeTo2d(centre));
  return border;
}

}  // namespace

EK_DEFINE_CLASS(XevtSymbolHoleCastBase, XevtSymbol);

const wchar_t* XevtSymbolHoleCastBase::GetName() const { return SymbolObjectName(XevtObj::kHoleCast); }

void XevtSymbolHoleCastBase::Draw(XevtIDrawContext& context) const {
  Polyline joined;
  for (const Polyline& outline : outlines_) joined.AppendPolyline(outline);
  std::vector<Polyline> borders;
  GzGePoint3d centre;
  if (IsDrawable(joined)) FindBorders(joined, borders, centre);
  // Also catches an outline that was not drawable, since the list is then still empty.
  if (borders.size() != kBorderCount) return;

  const std::int32_t fill = style_.GetHoleCast().symbolType;
  // The fill goes first, so that the edges lie on top of it. Other values of symbolType give edges
  // alone.
  if (fill == kFillEnds || fill == kFillSides) {
    DrawHatch(context, borders[fill == kFillEnds ? kStart : kLeftSide], centre);
    DrawHatch(context, borders[fill == kFillEnds ? kEnd : kRightSide], centre);
  }
  DrawBorder(context, borders[kStart], centre);
  DrawBorder(context, borders[kEnd], centre);
}

void XevtSymbolHoleCastBase::FindBorders(const Polyline& outline, std::vector<Polyline>& borders,
                                         GzGePoint3d& centre) const {
  const SingleSegment2d plan = path_.CastXY();
  const std::optional<SingleSegment2d> stretch = TrimToOutline(plan, outline);
  if (!stretch) return;
  GzGeVector2d acrossStart;
  GzGeVector2d acrossMiddle;
  GzGeVector2d acrossEnd;
  // On an arc the direction across the path differs at the start, the middle and the end, so each
  // crossing needs its own.
  stretch->GetPerpVectors(acrossStart, acrossMiddle, acrossEnd);
  const std::optional<Crossing> start = FindCrossing(outline, stretch->GetFirstPoint(), acrossStart);
  const std::optional<Crossing> end = FindCrossing(outline, stretch->GetLastPoint(), acrossEnd);
  if (!start || !end) return;

  double leftBulge = 0;
  double rightBulge = 0;
  if (plan.IsLineSegment()) {
    // The diagonals of a hole with right corners (0, 0) and (4, 0) and left corners (0, 2) and (4,
    // 2) meet at (2, 1). If they do not meet, there is no symbol.
    const GzGePoint3dArray met = Diagonal(start->right, end->left).intersectWith(Diagonal(start->left, end->right));
    if (met.empty()) return;
    centre = met.front();
  } else {
    // A curved hole needs a third crossing: it gives each side a point to bend through, and the
    // centre lies midway between the two.
    const std::optional<Crossing> middle = FindCrossing(outline, stretch->GetMiddlePoint(), acrossMiddle);
    if (!middle) return;
    leftBulge = BulgeThrough(start->left, middle->left, end->left);
    // The borders run round the hole, so this side is taken from end to start. Swapping the ends
    // would turn the sign of the bulge.
    rightBulge = BulgeThrough(end->right, middle->right, start->right);
    centre = gzgeTo3d(gzgeMidpoint(middle->right, middle->left));
  }
  // Nothing is added before this point, so an early return leaves the list as it came, which
  // Draw's count relies on.
  borders.emplace_back(XevtGe::Segment{start->right, start->left, 0});
  borders.emplace_back(XevtGe::Segment{start->left, end->left, leftBulge});
  borders.emplace_back(XevtGe::Segment{end->left, end->right, 0});
  borders.emplace_back(XevtGe::Segment{end->right, start->right, rightBulge});
}

int XevtSymbolHoleCastBase::DrawHatch(XevtIDrawContext& context, const Polyline& border, GzGePoint3d centre) const {
  FillOutline(context, Triangle(border, centre), style_.GetHoleCast().fillColour);
  return 1;
}

int XevtSymbolHoleCastBase::DrawBorder(XevtIDrawContext& context, const Polyline& border, GzGePoint3d centre) const {
  SetPen(context, style_.GetHoleCast().colour, style_.GetHoleCast().lineWeight);
  // The two edges to the centre are straight, so they are drawn for both ends and together form
  // the crossing lines.
  DrawStraightEdges(context, Triangle(border, centre));
  return 1;
}

// Stored order: append only.
void XevtSymbolHoleCastBase::Fields(auto& filer, auto& symbol) {
  // One function serves reader and writer, which keeps the stored order the same in both
  // directions.
  filer.Version(m_nLastVersion);
  filer.template List<std::int32_t>(symbol.outlines_);
  filer.Field(symbol.path_, symbol.style_);
}

Gzad::ErrorStatus XevtSymbolHoleCastBase::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolHoleCastBase::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}
