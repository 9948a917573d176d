#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Tessary/GzDbHatch.h"
#include "XEVTKemRoot/XevtIDrawContext.h"

// The tablet frames that are made of the host's entities. Each is size * factor high and turned by the angle.
namespace XevtPseudoDiTablet {

// A piece for which there was no memory is null.
using Frame = std::vector<std::unique_ptr<GzDbEntity>>;

// Two half circles, joined by straight sides that are as long as the text is wide.
Frame GetTabletFrameFitToText(double textWidth, double size, double factor, const GzGePoint3d& centre, double angle);
// The diagonals of a square, each with a filled flag at its forward end.
Frame GetTabletFrameCross(double size, double factor, const GzGePoint3d& point, double angle);
// That cross, and a stalk that carries a circle around `textPoint`.
Frame GetTabletFrameFlag(double size, double factor, const GzGePoint3d& point, double angle, GzGePoint3d& textPoint);

// At elevation 0. eInvalidInput when `hatch` is set already; else the result of the evaluation.
Gzad::ErrorStatus CreateSolidHatch(std::unique_ptr<GzDbHatch>& hatch, GzGePoint2dArray corners);

// In a continuous line, with the markers 1, 2, 3 and so on.
void DrawTabletEntities(XevtIDrawContext& context, const Frame& frame, std::int32_t colour, std::int32_t lineWeight);

}  // namespace XevtPseudoDiTablet
