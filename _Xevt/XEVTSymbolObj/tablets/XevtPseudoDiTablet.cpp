/*
 * Draws a numbered tablet, which is a frame with an optional text, and handles the grip that turns
 * it. DrawTablet checks the values, measures the text, finds the centre, draws the frame and then
 * places the text. The angle and centre helpers also serve the grips, so a grip sits where the
 * tablet is drawn. Shape decides most cases: cross and flag follow the direction, while the fitted
 * frame depends on the text's width.
 */
#include "XEVTSymbolObj/tablets/XevtPseudoDiTablet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/tablets/LabelText.h"
#include "XEVTSymbolObj/tablets/TabletFrames.h"
#include "XevtDrawingObj/XevtDbInfo.h"

using std::numbers::pi;
using enum EkEDescription::EkDescriptionTabletShape;

namespace XevtPseudoDiTablet {
namespace {

constexpr GzGsMarker kFrameMarker = 1;

bool IsCross(const Tablet& tablet) { return tablet.shape == kTabletCross || tablet.shape == kTabletFlag; }

// The difference does not wrap at a full turn, so both angles must be given within the same turn.
bool WithinOneDegree(double angle, double of) { return std::abs(angle - of) < pi / 180; }

// The order of the tests sets the priority: cross and flag ignore a user angle, and other shapes
// prefer it to the direction. Without one, a fitted frame that is nearly vertical is laid flat:
// 90.5 degrees becomes 0 and 269.5 becomes 180, while 45 stays 45.
double FrameAngle(const Tablet& tablet) {
  const double outwards = PlanAngle(tablet.direction);
  if (IsCross(tablet)) return outwards;
  if (tablet.useUserAngle) return tablet.userAngle;
  if (!IsTabletRotatedToHorizontalWhenIsVertical(tablet.shape)) return outwards;
  if (WithinOneDegree(outwards, pi / 2)) return 0;
  return WithinOneDegree(outwards, 3 * pi / 2) ? pi : outwards;
}

double TextAngle(const Tablet& tablet) {
  if (IsCross(tablet)) return 0;
  if (tablet.useUserAngle) return tablet.userAngle;
  if (!IsTabletAutoFitToText(tablet.shape)) return 0;
  const double angle = FrameAngle(tablet);
  // Turns text by half a turn where it would stand upside down: 135 degrees becomes -45. Exactly
  // 90 stays as it is.
  return angle > pi / 2 && angle < 3 * pi / 2 ? angle - pi : angle;
}

bool HasSoundValues(const Tablet& tablet) {
  return AreDrawable(tablet.point, tablet.point + tablet.direction, tablet.size * tablet.factor,
                     tablet.textRecord.height * tablet.factor, FrameAngle(tablet));
}

// Both the drawing and the width measurement use this text, so a fitted frame matches what is
// drawn in it. A formwork stamp goes without the font code.
GzDbMText TextOf(const Tablet& tablet) {
  const XEVTString contents = tablet.formworkStamp ? tablet.text : WithNumberFont(tablet.text, tablet.textRecord);
  return CentredLabel(contents, tablet.textRecord, tablet.factor);
}

// How far the outline of a fitted frame lies from its centre, along the unit vector.
double DistanceToOutline(const Tablet& tablet, double textWidth, const GzGeVector3d& outwards) {
  // The frame is built around the origin, and this endless line through it crosses the outline
  // ahead and behind.
  const GzDbXline line({}, outwards);
  GzGePoint3dArray crossings;
  for (const auto& piece : GetTabletFrameFitToText(textWidth, tablet.size, tablet.factor, {}, FrameAngle(tablet))) {
    if (piece) line.intersectWith(piece.get(), GzDb::kExtendThis, GzGePlane{}, crossings);
  }
  double distance = 0;
  // The crossing behind projects to a negative value and loses to the one ahead. For a level frame
  // with text width 30, size 10 and factor 1, the x direction gives 20 and -20, so the result is
  // 20. Without a crossing it stays 0.
  for (const GzGePoint3d& crossing : crossings) distance = std::max(distance, outwards.dotProduct(crossing.asVector()));
  return distance;
}

// Closed. `step` is the angle from one corner to the next.
GzGePoint3dArray RegularPolygon(const GzGePoint3d& centre, double radius, int corners, double firstAngle, double step) {
  GzGePoint3dArray points;
  // The remainder makes the last point use the first one's angle, so the outline closes exactly,
  // without rounding error.
  for (int i = 0; i <= corners; ++i) points.push_back(centre + gzgeDirection(firstAngle + i % corners * step) * radius);
  return points;
}

// False for an unknown shape. The flag moves `centre` to where its text belongs.
bool DrawFrame(XevtIDrawContext& context, const Tablet& tablet, double textWidth, GzGePoint3d& centre) {
  const double radius = tablet.size * tablet.factor / 2;
  const double angle = FrameAngle(tablet);
  const auto drawPolygon = [&](const GzGePoint3dArray& corners) {
    SetPen(context, tablet.colour, tablet.lineWeight);
    context.Polyline(static_cast<int>(corners.size()), corners.data(), kFrameMarker);
  };
  const auto drawPieces = [&](const Frame& frame) {
    DrawTabletEntities(context, frame, tablet.colour, tablet.lineWeight);
  };

  switch (tablet.shape) {
    case kTabletCircle:
      SetPen(context, tablet.colour, tablet.lineWeight);
      context.Circle(centre, radius, GzGeVector3d::kZAxis, kFrameMarker);
      return true;
    case kTabletSquare:
      // Corners at radius * sqrt(2) give sides of size * factor: size 10 and factor 1 put them
      // 7.07 from the centre. Starting 45 degrees back turns a flat side towards the angle.
      drawPolygon(RegularPolygon(centre, radius * std::numbers::sqrt2, 4, angle - pi / 4, pi / 2));
      return true;
    case kTabletOctagon:
      // Here size * factor is the distance between opposite corners. The start of 22.5 degrees
      // again turns a flat side towards the angle.
      drawPolygon(RegularPolygon(centre, radius, 8, angle + pi / 8, pi / 4));
      return true;
    case kTabletFitToText:
      drawPieces(GetTabletFrameFitToText(textWidth, tablet.size, tablet.factor, centre, angle));
      return true;
    case kTabletCross:
      drawPieces(GetTabletFrameCross(tablet.size, tablet.factor, centre, angle));
      return true;
    case kTabletFlag:
      // Starts from the tablet's point and overwrites `centre`, so the text lands in the flag's
      // circle.
      drawPieces(GetTabletFrameFlag(tablet.size, tablet.factor, tablet.point, angle, centre));
      return true;
    // These have no frame, but returning true lets the caller go on to the text.
    case kTabletTextOnly:
    case kTabletNone:
    case kTabletBlank:
      return true;
  }
  return false;
}

}  // namespace

bool HasTabletText(EkEDescription::EkDescriptionTabletShape shape) {
  return shape == kTabletCircle || shape == kTabletSquare || shape == kTabletTextOnly || shape == kTabletFitToText ||
         shape == kTabletOctagon || shape == kTabletFlag;
}

bool IsTabletAutoFitToText(EkEDescription::EkDescriptionTabletShape shape) { return shape == kTabletFitToText; }

bool IsAllowedTextRotationInTabletShape(EkEDescription::EkDescriptionTabletShape shape) {
  return shape != kTabletFitToText;
}

bool IsTabletRotatedToHorizontalWhenIsVertical(EkEDescription::EkDescriptionTabletShape shape) {
  return shape == kTabletFitToText;
}

// Returns 0 when nothing is drawn, because the values are unfit or the shape is unknown, else 1.
// The frame comes before the text because it can move the centre.
int DrawTablet(XevtIDrawContext& context, const Tablet& tablet) {
  if (!HasSoundValues(tablet)) return 0;
  context.SetFillType(kGzGiFillNever);
  const double textWidth = GetTabletTextWidth(tablet);
  GzGePoint3d centre = GetTabletCenter(tablet, textWidth);
  if (!DrawFrame(context, tablet, textWidth, centre)) return 0;
  // A frame without its text still counts as drawn; during an orbit the text is left out.
  if (!HasTabletText(tablet.shape) || !tablet.drawText || XEVTIsOrbit()) return 1;
  return DrawTabletText(context, tablet, centre, TextAngle(tablet));
}

int DrawTabletText(XevtIDrawContext& context, const Tablet& tablet, const GzGePoint3d& point, double angle) {
  GzDbMText text = TextOf(tablet);
  text.setLocation(point);
  text.setRotation(angle);
  if (tablet.formworkStamp) {
    context.FormworkMText(text, true);
  } else {
    context.MText(text, true);
  }
  return 1;
}

double GetTabletTextWidth(const Tablet& tablet) { return TextOf(tablet).actualWidth(); }

// Pushes the centre out along the direction until the outline meets the tablet's point. A circle
// of size 10 and factor 1 at the origin, pointing along x, has its centre at (5,0). Cross, flag
// and shapes without text stay on the point.
GzGePoint3d GetTabletCenter(const Tablet& tablet, double textWidth) {
  if (IsCross(tablet) || !HasTabletText(tablet.shape)) return tablet.point;
  // A zero vector has no direction to normalise, so the x axis stands in.
  const GzGeVector3d outwards = tablet.direction.isZeroLength() ? GzGeVector3d::kXAxis : tablet.direction.normal();
  const double distance = IsTabletAutoFitToText(tablet.shape) ? DistanceToOutline(tablet, textWidth, outwards)
                                                              : tablet.size * tablet.factor / 2;
  return tablet.point + outwards * distance;
}

// gripKind is a set of bits; without the rotation bit no point is added.
void GetTabletGripPoints(std::int32_t gripKind, const Tablet& tablet, GzGePoint3dArray& points) {
  if (IsCross(tablet) || (gripKind & kRotationGrip) == 0) return;
  points.push_back(GetTabletCenter(tablet, GetTabletTextWidth(tablet)));
}

int MoveTabletGripPointsAt(std::int32_t gripKind, int index, const GzGeVector3d& offset, Tablet& tablet) {
  if (tablet.shape == kTabletCross || (gripKind & kRotationGrip) == 0) return 0;
  if (index == 0) {
    // Must be read before the angle changes, as a fitted frame's centre depends on the user angle.
    const GzGePoint3d grip = GetTabletCenter(tablet, GetTabletTextWidth(tablet));
    // Dropping the grip on the tablet's point clears the user angle. With the centre at (5,0) and
    // the point at the origin, an offset of (-5,0) does so, whereas (0,3) sets 90 degrees. The
    // angle is that of the drag itself, not of the line from the point to the grip.
    tablet.useUserAngle = !grip.isEqualTo(tablet.point - offset);
    tablet.userAngle = tablet.useUserAngle ? PlanAngle(offset) : 0;
  }
  return 1;
}

}  // namespace XevtPseudoDiTablet
