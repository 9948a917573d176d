/*
 * Draws up to two legs from the bend of a section line, one towards each neighbouring point. The
 * form that takes a style record unpacks it and hands over to the form with single values, which
 * sets the pen and line type and then calls DrawLeg once per neighbour.
 */
#include "XEVTSymbolObj/sections/XevtPseudoDiSymbolSectionJunction.h"

#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"

namespace {

// The leg is cut to `length`, or ends at the neighbour if that is nearer. With length 10 and a
// neighbour 4 away the leg is 4 long, and dashed it runs from 0 to 2.8 and from 3.4 to 4.
void DrawLeg(XevtIDrawContext& context, const GzGePoint3d& bend, const GzGePoint3d& towards, double length,
             bool dashed) {
  constexpr double kGapStart = 0.7;
  constexpr double kGapEnd = 0.85;
  if (!AreDrawable(bend, towards, length)) return;
  const GzGeVector3d whole = towards - bend;
  const GzGeVector3d leg = whole.length() >= length ? whole.normal() * length : whole;
  if (dashed) {
    context.Polyline({bend, bend + leg * kGapStart}, 0);
    context.Polyline({bend + leg * kGapEnd, bend + leg}, 0);
  } else {
    context.Polyline({bend, bend + leg}, 0);
  }
}

}  // namespace

int XevtPseudoDiSymbolSectionJunction::DrawSymbolSectionJunction(XevtIDrawContext& context, double factor,
                                                                 const GzGePoint3d& before, const GzGePoint3d& bend,
                                                                 const GzGePoint3d& after,
                                                                 const XevtAStyleVerticalSectionJunction& junction) {
  // A record counts as visible for the value 1 alone.
  return DrawSymbolSectionJunction(
      context, factor, before, bend, after, junction.visible == 1,
      static_cast<EkEDescription::EkVerticalSectionJunctionSymbolKind>(junction.symbolKind),
      static_cast<GzCm::ColourIndex>(junction.colour), static_cast<GzDb::LineWeight>(junction.lineWeight),
      junction.size);
}

int XevtPseudoDiSymbolSectionJunction::DrawSymbolSectionJunction(
    XevtIDrawContext& context, double factor, const GzGePoint3d& before, const GzGePoint3d& bend,
    const GzGePoint3d& after, bool visible, EkEDescription::EkVerticalSectionJunctionSymbolKind kind,
    GzCm::ColourIndex colour, GzDb::LineWeight lineWeight, double size) {
  if (!visible) return 1;
  SetPen(context, colour, lineWeight);
  context.SetLineType(ContinuousLinetype());
  // The pen and line type have been changed by now, even where an unknown kind ends the call.
  if (kind != EkEDescription::kJunctionSolid && kind != EkEDescription::kJunctionDashed) return 0;
  for (const GzGePoint3d& neighbour : {before, after}) {
    DrawLeg(context, bend, neighbour, size * factor, kind == EkEDescription::kJunctionDashed);
  }
  return 1;
}
