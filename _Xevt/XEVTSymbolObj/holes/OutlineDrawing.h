#pragma once

#include <cstdint>

#include "XEVTKemRoot/XevtIDrawContext.h"
#include "XeVTRoot/XevtGePolyline.h"

// Its points and its bulges.
bool IsDrawable(const XevtGe::Polyline& outline);

// Both close the outline, and draw at elevation 0.
void FillOutline(XevtIDrawContext& context, const XevtGe::Polyline& outline, std::int32_t colour);
void DrawStraightEdges(XevtIDrawContext& context, const XevtGe::Polyline& outline);
