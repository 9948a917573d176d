/*
 * Builds the sample symbols and outlines that the mark tests draw. Each symbol builder starts from
 * a default symbol, fills in its style records with fixed colours and weights, then sets geometry
 * and values, and returns the symbol by value. Expected coordinates in the tests rest on these
 * numbers, so changing a size or height here shifts them.
 */
#include "tests/_Xevt/XEVTSymbolObj/Marks.h"

#include <cmath>
#include <numbers>

namespace {

void SetElevationStyle(XevtAStyleElevation& mark, XevtAStyleDescText& text, std::int32_t kind) {
  mark.symbol = kind;
  mark.size = 3;
  mark.plusSign = 1;
  mark.colour = MarkTest::kLineColour;
  mark.lineWeight = MarkTest::kWeight;
  text.height = 0.5;
  text.colour = MarkTest::kTextColour;
}

void SetHolePens(auto& mark) {
  mark.colour = MarkTest::kLineColour;
  mark.fillColour = MarkTest::kFillColour;
  mark.lineWeight = MarkTest::kWeight;
}

}  // namespace

XevtSymbolCote MarkTest::Cote(std::int32_t kind, const std::vector<Single>& singles) {
  XevtSymbolCote cote;
  SetElevationStyle(MarkOf(cote), TextStyleOf(cote), kind);
  // The list must have its length before the loop writes to its entries by index.
  EXPECT_TRUE(cote.SetAttrNum(XevtAtt::kSingleCote, std::ssize(singles)));
  for (int i = 0; i < std::ssize(singles); ++i) {
    Put(cote, XevtAtt::kSingleCote, XevtPar::kPoint, singles[i].point, i);
    Put(cote, XevtAtt::kSingleCote, XevtPar::kCoteLevel, singles[i].level, i);
    // The flags are bool in Single but are stored as 32-bit integers, so the type is named instead
    // of deduced.
    Put<std::int32_t>(cote, XevtAtt::kSingleCote, XevtPar::kCoteIsMain, singles[i].isMain, i);
    Put<std::int32_t>(cote, XevtAtt::kSingleCote, XevtPar::kCoteIsInverted, singles[i].isInverted, i);
  }
  return cote;
}

XevtSymbolLevel MarkTest::Level(std::int32_t kind, const GzGePoint3d& point, double value) {
  XevtSymbolLevel level;
  SetElevationStyle(MarkOf(level), TextStyleOf(level), kind);
  Put(level, XevtAtt::kLevel, XevtPar::kPoint, point);
  Put(level, XevtAtt::kLevel, XevtPar::kCoteLevel, value);
  return level;
}

XevtSymbolHoleBase MarkTest::Hole(const std::vector<XevtGe::Polyline>& outlines) {
  XevtSymbolHoleBase hole;
  SetHolePens(MarkOf(hole));
  MarkOf(hole).offset = 1;
  for (const XevtGe::Polyline& outline : outlines) hole.AddPolyline(outline);
  return hole;
}

XevtSymbolHoleCastBase MarkTest::HoleCast(const XevtGe::Polyline& outline, const XevtGe::SingleSegment3d& path) {
  XevtSymbolHoleCastBase cast;
  SetHolePens(MarkOf(cast));
  cast.AddPolyline(outline);
  cast.SetPath(path);
  return cast;
}

XevtSymbolPlateMainDirection MarkTest::Plate(std::int32_t ending, const GzGePoint3d& point, double angle) {
  XevtSymbolPlateMainDirection plate;
  MarkOf(plate).endingKind = ending;
  MarkOf(plate).SetLineStyle({.colourIndex = kLineColour, .lineWeight = kWeight});
  plate.SetSymbolType(XevtSymbolPlateMainDirection::kMainAndCrossDirection);
  Put(plate, XevtAtt::kPoint, XevtPar::kPoint, point);
  Put(plate, XevtAtt::kAngle, XevtPar::kDouble, angle);
  return plate;
}

XevtGe::Polyline MarkTest::Rectangle(const GzGePoint2d& least, const GzGePoint2d& greatest) {
  // Runs counterclockwise and repeats the first corner to close the outline.
  return XevtGe::Polyline({least, {greatest.x, least.y}, greatest, {least.x, greatest.y}, least});
}

XevtGe::Polyline MarkTest::Sector(const GzGePoint2d& centre) {
  // For side 1 or -1 the vector (side / 2, sqrt(3) / 2) has length 1 and points at 60 or 120
  // degrees, so at(1, 9) lies (4.5, 7.794) from the centre.
  const auto at = [&centre](double side, double radius) {
    return centre + GzGeVector2d{side / 2, std::numbers::sqrt3 / 2} * radius;
  };
  // A bulge is the tangent of a quarter of the arc's angle: 60 / 4 = 15 degrees, about 0.268. The
  // inner arc runs clockwise from 120 to 60 degrees and takes the minus; the outer one runs back
  // and is positive.
  const double bulge = std::tan(std::numbers::pi / 12);
  return XevtGe::Polyline({at(-1, 9), at(1, 9), at(1, 11), at(-1, 11), at(-1, 9)}, {-bulge, 0, bulge, 0});
}
