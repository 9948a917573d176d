/*
 * Builds tablet frames from lines, arcs, circles and hatches, and draws such frames piece by
 * piece. The flag frame extends the cross frame, and both get their filled triangles from AddFlag,
 * which relies on CreateSolidHatch. The caller owns the returned pieces and can draw them or
 * intersect them.
 */
#include "XEVTSymbolObj/tablets/TabletFrames.h"

#include <numbers>
#include <utility>

#include "XEVTSymbolObj/base/DrawingSteps.h"

using std::numbers::pi;

namespace XevtPseudoDiTablet {
namespace {

// The flag stands on the last quarter of the diagonal: to its left as seen from `corner` for side 1, else to its right.
void AddFlag(Frame& frame, const GzGePoint3d& corner, const GzGePoint3d& opposite, double side) {
  // The triangle is a quarter of the diagonal wide and three eighths high. For a diagonal from
  // (0,0) to (8,0) and side 1, its corners are (0,0), (1,3) and (2,0).
  const GzGeVector2d eighth = gzgeTo2d(opposite - corner) * 0.125;
  const GzGePoint2d foot = gzgeTo2d(corner);
  std::unique_ptr<GzDbHatch> flag;
  CreateSolidHatch(flag, {foot, foot + eighth + eighth.perpVector() * (3 * side), foot + eighth * 2});
  frame.push_back(std::move(flag));
}

}  // namespace

// A text width of 30 with size 10 and factor 1 gives a radius of 5, so the frame is 40 long and 10
// high.
Frame GetTabletFrameFitToText(double textWidth, double size, double factor, const GzGePoint3d& centre, double angle) {
  const double radius = size * factor / 2;
  const GzGeVector3d along = gzgeDirection(angle) * (textWidth / 2);
  const GzGeVector3d across = gzgeDirection(angle).perpVector() * radius;
  Frame frame;
  // Arcs run counterclockwise, so this one bulges forward; the next has its angles swapped and
  // bulges backward.
  frame.emplace_back(new GzDbArc(centre + along, GzGeVector3d::kZAxis, radius, angle - pi / 2, angle + pi / 2));
  frame.emplace_back(new GzDbArc(centre - along, GzGeVector3d::kZAxis, radius, angle + pi / 2, angle - pi / 2));
  frame.emplace_back(new GzDbLine(centre + across - along, centre + across + along));
  frame.emplace_back(new GzDbLine(centre - across - along, centre - across + along));
  return frame;
}

// The opposite sides given to AddFlag mirror the flags about the forward axis, and both point
// outwards. With size * factor = 2, their tips lie 1.5 to the left and right of the point.
Frame GetTabletFrameCross(double size, double factor, const GzGePoint3d& point, double angle) {
  const GzGeVector3d forward = gzgeDirection(angle) * (size * factor / 2);
  const GzGeVector3d left = gzgeDirection(angle).perpVector() * (size * factor / 2);
  Frame frame;
  frame.emplace_back(new GzDbLine(point - forward + left, point + forward - left));
  AddFlag(frame, point + forward - left, point - forward + left, 1);
  frame.emplace_back(new GzDbLine(point + forward + left, point - forward - left));
  AddFlag(frame, point + forward + left, point - forward - left, -1);
  return frame;
}

Frame GetTabletFrameFlag(double size, double factor, const GzGePoint3d& point, double angle, GzGePoint3d& textPoint) {
  const double radius = size * factor / 2;
  const GzGeVector3d stalk = gzgeDirection(angle) * radius;
  // The stalk is one radius long and ends on the circle's near edge, because the circle's centre
  // lies two radii out.
  textPoint = point + stalk * 2;
  Frame frame = GetTabletFrameCross(size, factor, point, angle);
  frame.emplace_back(new GzDbLine(point, point + stalk));
  frame.emplace_back(new GzDbCircle(textPoint, GzGeVector3d::kZAxis, radius));
  return frame;
}

Gzad::ErrorStatus CreateSolidHatch(std::unique_ptr<GzDbHatch>& hatch, GzGePoint2dArray corners) {
  // Refuses a filled pointer, as the reset below would destroy the hatch it holds.
  if (hatch) return Gzad::eInvalidInput;
  hatch.reset(new GzDbHatch);
  return hatch ? MakeSolidFill(*hatch, {std::move(corners), {}}, 0, false) : Gzad::eOutOfMemory;
}

void DrawTabletEntities(XevtIDrawContext& context, const Frame& frame, std::int32_t colour, std::int32_t lineWeight) {
  const GzDbObjectId continuous = ContinuousLinetype();
  SetPen(context, colour, lineWeight);
  context.SetLineType(continuous);
  GzGsMarker marker = 0;
  for (const auto& piece : frame) {
    // Counted before the null check, so a missing piece leaves a gap and the others keep their
    // markers.
    ++marker;
    if (!piece) continue;
    // A host may leave the settings of one entity behind in the context, such as the fill of a flag.
    SetPen(context, colour, lineWeight);
    context.SetLineType(continuous);
    context.SetFillType(kGzGiFillNever);
    context.Entity(*piece, marker, true, true);
  }
}

}  // namespace XevtPseudoDiTablet
