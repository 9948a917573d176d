#pragma once

#include <cstdint>

#include "Tessary/GzDbHatch.h"
#include "XEVTKemRoot/XevtIDrawContext.h"

// The small steps from which the symbols are drawn.

// Colour and weight as the style records hold them.
void SetPen(XevtIDrawContext& context, std::int32_t colour, std::int32_t lineWeight);

// That of the working database; null without one.
GzDbObjectId ContinuousLinetype();

// From the X axis, counter-clockwise about Z, in [0, 2 pi); 0 for a vector without length.
inline double PlanAngle(const GzGeVector3d& vector) {
  return vector.isZeroLength() ? 0 : GzGeVector3d::kXAxis.angleTo(vector, GzGeVector3d::kZAxis);
}

void DrawLine(XevtIDrawContext& context, const GzGePoint3d& start, const GzGePoint3d& end, GzGsMarker marker = 0);

// Turns a new hatch into the solid fill of the loop, which is closed if need be; bulges that are missing are 0.
// The result is that of the evaluation, which fails for a loop without area.
Gzad::ErrorStatus MakeSolidFill(GzDbHatch& hatch, GzGiLoop loop, double elevation, bool associative);

// At elevation 0, in a colour of its own. Neither of these two draws a fill without area.
void DrawSolidFill(XevtIDrawContext& context, GzGiLoop loop, std::int32_t colour, bool associative);
// An arrowhead: at the elevation of its tip, with the context's pen.
void DrawSolidHead(XevtIDrawContext& context, const GzGePoint3d& tip, const GzGePoint3d& second,
                   const GzGePoint3d& third);
