#pragma once

#include "XEVTKemRoot/XevtIDrawContext.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XevtTypes/EkEDescription.h"

// Marks the bend of a section line with a leg towards either neighbour, size * factor long unless the neighbour is
// nearer. Both forms answer 0 for a visible junction of an unknown kind, and else 1.
class GZ_API XevtPseudoDiSymbolSectionJunction {
 public:
  static int DrawSymbolSectionJunction(XevtIDrawContext& context, double factor, const GzGePoint3d& before,
                                       const GzGePoint3d& bend, const GzGePoint3d& after,
                                       const XevtAStyleVerticalSectionJunction& junction);
  static int DrawSymbolSectionJunction(XevtIDrawContext& context, double factor, const GzGePoint3d& before,
                                       const GzGePoint3d& bend, const GzGePoint3d& after, bool visible,
                                       EkEDescription::EkVerticalSectionJunctionSymbolKind kind,
                                       GzCm::ColourIndex colour, GzDb::LineWeight lineWeight, double size);
};
