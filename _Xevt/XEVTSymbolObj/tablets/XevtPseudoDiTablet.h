#pragma once

#include <cstdint>

#include "XEVTKemRoot/XevtIDrawContext.h"
#include "XEVTSymbolObj/records/XevtAStyleDescText.h"

// Lays out, draws and turns tablets: the small frames that carry a name next to a point of a symbol.
namespace XevtPseudoDiTablet {

GZ_API bool HasTabletText(EkEDescription::EkDescriptionTabletShape shape);
GZ_API bool IsTabletAutoFitToText(EkEDescription::EkDescriptionTabletShape shape);
GZ_API bool IsAllowedTextRotationInTabletShape(EkEDescription::EkDescriptionTabletShape shape);
GZ_API bool IsTabletRotatedToHorizontalWhenIsVertical(EkEDescription::EkDescriptionTabletShape shape);

// One tablet, for the length of a call.
struct Tablet {
  double size;    // On paper.
  double factor;  // Turns paper lengths into model lengths.
  EkEDescription::EkDescriptionTabletShape shape;
  bool useUserAngle;
  double userAngle;
  std::int32_t colour;
  std::int32_t lineWeight;
  const XevtAStyleDescText& textRecord;
  XEVTString text;
  GzGePoint3d point;
  GzGeVector3d direction;  // Outwards, of any length. Zero counts as the X axis.
  bool formworkStamp;
  bool drawText = true;
};

// The bit of a grip kind that asks for a grip at the centre, which turns the tablet.
inline constexpr std::int32_t kRotationGrip = 8;

// 1 when done; 0, with nothing drawn, for an unknown shape or damaged values.
int DrawTablet(XevtIDrawContext& context, const Tablet& tablet);
int DrawTabletText(XevtIDrawContext& context, const Tablet& tablet, const GzGePoint3d& point, double angle);

double GetTabletTextWidth(const Tablet& tablet);
// A frame lies outwards of the point and touches it; the crosses and the empty shapes are centred on it.
GzGePoint3d GetTabletCenter(const Tablet& tablet, double textWidth);

// Appends the grips. The crosses have none.
void GetTabletGripPoints(std::int32_t gripKind, const Tablet& tablet, GzGePoint3dArray& points);
// Turns the tablet into the direction of the offset, or clears the user angle when the grip is dropped on the point.
// Answers how many grip indices the tablet takes, whether or not `index` is one of them.
int MoveTabletGripPointsAt(std::int32_t gripKind, int index, const GzGeVector3d& offset, Tablet& tablet);

}  // namespace XevtPseudoDiTablet
