/*
 * Provides the shared steps for pens, lines and solid fills. Both fills build a temporary hatch,
 * have MakeSolidFill close and evaluate its loop, and pass it to the context only when the
 * evaluation succeeds.
 */
#include "XEVTSymbolObj/base/DrawingSteps.h"

#include <utility>

#include "EkCommon/Opened.h"
#include "XEVTAppSet/XEVTEpsilon.h"

void SetPen(XevtIDrawContext& context, std::int32_t colour, std::int32_t lineWeight) {
  context.SetColourIndex(static_cast<std::int16_t>(colour));
  context.SetLineWeight(lineWeight);
}

GzDbObjectId ContinuousLinetype() {
  const GzDbDatabase* drawing = WorkingDatabase();
  return drawing ? drawing->continuousLinetypeId() : GzDbObjectId();
}

void DrawLine(XevtIDrawContext& context, const GzGePoint3d& start, const GzGePoint3d& end, GzGsMarker marker) {
  const GzGePoint3d ends[] = {start, end};
  context.Polyline(2, ends, marker);
}

// The loop is taken by value, so closing it does not change the caller's points.
Gzad::ErrorStatus MakeSolidFill(GzDbHatch& hatch, GzGiLoop loop, double elevation, bool associative) {
  GzGePoint2dArray& points = loop.points;
  if (!points.empty() && points.front().distanceTo(points.back()) > XEVT_EPSILON().length) {
    points.push_back(points.front());
  }
  // This follows the closing so that both lists have equal length: an open triangle ends with four
  // points and four bulges, the added ones 0, which means straight sides.
  loop.bulges.resize(points.size());

  hatch.setDatabaseDefaults();
  hatch.setNormal(GzGeVector3d::kZAxis);
  hatch.setElevation(elevation);
  hatch.setPattern(GzDbHatch::kPreDefined, L"SOLID");
  hatch.setHatchStyle(GzDbHatch::kNormal);
  hatch.setAssociative(associative);
  hatch.appendLoop(GzDbHatch::kDefault, points, loop.bulges);
  return hatch.evaluateHatch();
}

void DrawSolidFill(XevtIDrawContext& context, GzGiLoop loop, std::int32_t colour, bool associative) {
  GzDbHatch hatch;
  hatch.setColourIndex(static_cast<std::int16_t>(colour));
  if (MakeSolidFill(hatch, std::move(loop), 0, associative) == Gzad::eOk) context.Entity(hatch, 0, false, true);
}

void DrawSolidHead(XevtIDrawContext& context, const GzGePoint3d& tip, const GzGePoint3d& second,
                   const GzGePoint3d& third) {
  GzDbHatch hatch;
  // Only the tip's height counts: with the tip at z 5 and another corner at z 7, the whole head
  // lies at 5.
  if (MakeSolidFill(hatch, {{gzgeTo2d(tip), gzgeTo2d(second), gzgeTo2d(third)}, {}}, tip.z, true) == Gzad::eOk) {
    context.Entity(hatch, 0, true, true);
  }
}
