#pragma once

#include "XEVTSymbolObj/plates/XevtSymbolPlateMainDirection.h"

// Draws the arrows of a plate's main direction, with or without a symbol entity.
namespace XevtPseudoDiMainDirection {

class GZ_API DrawCoeff {
 public:
  // The share of the style's size that the two heads of a direction take together.
  static const double m_sArrowHeadCoeff;
};

// The sizes are paper lengths from tip to tip, along the angle and across it; `ratio` turns them into model lengths.
// An unknown arrow kind or ending draws nothing. Always gives 1.
GZ_API int DrawSymbolMainDirection(XevtIDrawContext& context, double ratio,
                                   XevtSymbolPlateMainDirection::ArrowKindEnum arrowKind,
                                   XevtSymbolPlateMainDirection::SymbolTypeEnum symbolType, const GzGePoint3d& point,
                                   const double& angle, const XevtAStyleSymbolMainDirection& record, double size1,
                                   double size2);

}  // namespace XevtPseudoDiMainDirection
