#include <span>

#include "EkCommon/Opened.h"
#include "XEVTKemRoot/XevtTextStyle.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/levels/XevtSymbolCote.h"

namespace {

// The shapes are laid out upright, from the apex, in units of the symbol's size.

using Offsets = std::span<const GzGeVector2d>;

constexpr double kThird = 1.0 / 3;
constexpr double kNinth = 1.0 / 9;

constexpr GzGeVector2d kFlag[] = {{2 * kThird, kThird}, {-kThird, kThird}, {0, 0}, {0, 1}};
constexpr GzGeVector2d kSmallWithLeader[] = {{0, 0}, {-kThird, kThird}, {kThird, kThird}, {0, 0},
                                             {0, 1}, {2 * kThird, 1}};
constexpr GzGeVector2d kSmallWithStem[] = {{0, 0}, {-kThird, kThird}, {kThird, kThird}, {0, 0}, {0, 1}};
constexpr GzGeVector2d kBar[] = {{-kThird, 2 * kThird}, {2 * kThird, 2 * kThird}};
constexpr GzGeVector2d kVee[] = {{-kThird, kThird}, {0, 0}, {kThird, kThird}};
constexpr GzGeVector2d kLeader[] = {{0, 0}, {0, 1}, {2 * kThird, 1}};
constexpr GzGeVector2d kSmallLeftHalf[] = {{-kThird, kThird}, {0, 0}, {0, kThird}};
constexpr GzGeVector2d kSmallRightHalf[] = {{0, 0}, {kThird, kThird}, {0, kThird}};

constexpr GzGeVector2d kLarge[] = {{1, 1}, {-1, 1}, {0, 0}, {1, 1}};
constexpr GzGeVector2d kLargeWithShelf[] = {{3, 1}, {-1, 1}, {0, 0}, {1, 1}};
constexpr GzGeVector2d kLargeWhole[] = {{1, 1}, {0, 0}, {-1, 1}};
constexpr GzGeVector2d kLargeRightHalf[] = {{1, 1}, {0, 0}, {0, 1}};

// What follows from the width of the triangle.
struct Build {
  double halfLevelLine;
  double signGap;  // Between the end of the sign and the start of the number.
};
constexpr Build kSlim{0.5, 2 * kNinth};
constexpr Build kWide{1.5, 0};

struct CoteShape {
  Offsets outline;
  Offsets secondLine;
  Offsets fill;
  GzGeVector2d text;
  Build build;
  bool clearsFillType = false;
};

// By kind.
constexpr CoteShape kShapes[] = {
    {kFlag, {}, {}, {kNinth, 4 * kNinth}, kSlim, true},
    {kFlag, {}, kSmallLeftHalf, {kNinth, 4 * kNinth}, kSlim, true},
    {kSmallWithLeader, {}, kSmallRightHalf, {kNinth, 10 * kNinth}, kSlim},
    {kSmallWithStem, kBar, {}, {kNinth, 7 * kNinth}, kSlim},
    {kVee, kLeader, {}, {kNinth, 10 * kNinth}, kSlim},
    {kLarge, {}, {}, {-1, 1}, kWide},
    {kLarge, {}, kLargeWhole, {-1, 1}, kWide},
    {kLarge, {}, kLargeRightHalf, {-1, 1}, kWide},
    {kLargeWithShelf, {}, kLargeRightHalf, {-1, 1}, kWide},
};
constexpr std::int32_t kFallbackKind = 5;

const CoteShape& ShapeOf(std::int32_t kind) {
  return kShapes[kind >= 0 && kind < std::ssize(kShapes) ? kind : kFallbackKind];
}

GzGePoint3d Place(const XevtASingleCote& cote, double size, const GzGeVector2d& offset) {
  return cote.point + GzGeVector3d{offset.x, cote.isInverted ? -offset.y : offset.y, 0} * size;
}

GzGePoint3dArray Place(const XevtASingleCote& cote, double size, Offsets offsets) {
  GzGePoint3dArray points;
  points.reserve(offsets.size());
  for (const GzGeVector2d& offset : offsets) points.push_back(Place(cote, size, offset));
  return points;
}

}  // namespace

void XevtSymbolCote::Draw(XevtIDrawContext& context) const {
  const ElevationFormat format = Format();
  for (int index = 0; Has(index); ++index) {
    const XevtASingleCote& cote = cotes_[index];
    if (AreDrawable(cote.point, cote.level, format.SymbolSize(), format.TextHeight())) DrawCote(context, index);
  }
}

int XevtSymbolCote::DrawCote(XevtIDrawContext& context, int index) const {
  SetPen(context, style_.GetCote().colour, style_.GetCote().lineWeight);
  return DrawSymbol(context, index);
}

GzGePoint3dArray XevtSymbolCote::LevelLine(int index) const {
  const GzGeVector3d half{ShapeOf(style_.GetCote().symbol).build.halfLevelLine * Format().SymbolSize(), 0, 0};
  return {cotes_[index].point + half, cotes_[index].point - half};
}

int XevtSymbolCote::DrawSymbol(XevtIDrawContext& context, int index) const {
  const XevtASingleCote& cote = cotes_[index];
  const CoteShape& shape = ShapeOf(style_.GetCote().symbol);
  const double size = Format().SymbolSize();
  const GzGsMarker marker = index + 1;

  if (style_.GetCote().hasAddLine != 0) context.Polyline(LevelLine(index), marker);
  if (shape.clearsFillType) context.SetFillType(kGzGiFillNever);
  context.Polyline(Place(cote, size, shape.outline), marker);
  if (!shape.secondLine.empty()) context.Polyline(Place(cote, size, shape.secondLine), marker);
  DrawHatch(context, index, Place(cote, size, shape.fill));
  return DrawTextW(context, index, Place(cote, size, shape.text), {-shape.build.signGap * size, 0, 0});
}

int XevtSymbolCote::DrawHatch(XevtIDrawContext& context, int /*index*/, const std::vector<GzGePoint3d>& points) const {
  Format().DrawFill(context, points, {});
  return 1;
}

int XevtSymbolCote::DrawTextW(XevtIDrawContext& context, int index, const GzGePoint3d& point,
                              const GzGeVector3d& signOffset) const {
  if (!WorkingDatabase()) return 1;
  const XevtASingleCote& cote = cotes_[index];
  const ElevationFormat format = Format();
  const GzDbObjectId textStyle = FindTextStyleId(style_.GetDescText().textStyle);
  const GzDb::TextVertMode vertical = cote.isInverted ? GzDb::kTextTop : GzDb::kTextBottom;

  wchar_t number[kLevelTextLength];
  FormatLevelText(index, number);
  format.DrawText(context, number, textStyle, point, GzDb::kTextLeft, vertical, index + 1);
  format.DrawText(context, format.Sign(cote.level), textStyle, point + signOffset, GzDb::kTextRight, vertical,
                  index + 1);
  return 1;
}

void XevtSymbolCote::FormatLevelText(int index, wchar_t* buffer) const {
  const ElevationFormat format = Format();
  format.Write(format.Number(cotes_[index].level, MmPerModelUnit()), cotes_[index].text, buffer);
}
