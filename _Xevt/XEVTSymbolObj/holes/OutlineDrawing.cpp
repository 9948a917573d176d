/*
 * Checks, fills and edges the outlines of the hole symbols. All three take the bulges of the
 * closed outline, so that the edge from the last point back to the first has one too.
 */
#include "XEVTSymbolObj/holes/OutlineDrawing.h"

#include <algorithm>
#include <cmath>

#include "XEVTAppSet/XEVTEpsilon.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"

bool IsDrawable(const XevtGe::Polyline& outline) {
  const auto isDrawable = [](const auto& value) { return IsDrawable(value); };
  return std::ranges::all_of(outline.Points(), isDrawable) && std::ranges::all_of(outline.Bulges(true), isDrawable);
}

void FillOutline(XevtIDrawContext& context, const XevtGe::Polyline& outline, std::int32_t colour) {
  DrawSolidFill(context, {outline.Points(), outline.Bulges(true)}, colour, false);
}

void DrawStraightEdges(XevtIDrawContext& context, const XevtGe::Polyline& outline) {
  const GzGePoint2dArray& points = outline.Points();
  const std::vector<double> bulges = outline.Bulges(true);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (std::abs(bulges[i]) < XEVT_EPSILON().length) {
      // The modulo closes the outline: with four points, edge 3 runs from point 3 to point 0.
      DrawLine(context, gzgeTo3d(points[i]), gzgeTo3d(points[(i + 1) % points.size()]));
    }
  }
}
