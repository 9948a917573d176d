#include <cmath>
#include <numbers>

#include "EkCommon/Opened.h"
#include "XEVTKemRoot/XevtTextStyle.h"
#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/levels/XevtSymbolLevel.h"

namespace {

using std::numbers::pi;

// In units of the symbol's size.
constexpr double kRadius = 1.0 / 2;
constexpr double kInnerRadius = 7.0 / 16;
constexpr double kCrossReach = 2.0 / 3;
constexpr double kBesideDistance = kRadius + 1.0 / 6;
constexpr double kKneeDistance = kRadius + 1.0 / 3;

// In units of the text's height.
constexpr double kNumberDrop = 0.4;
constexpr double kSignRise = 0.6;
constexpr double kLeaderClearance = 1.0 / 8;

// From the X axis.
constexpr double kBesideAngle = 65 * pi / 180;
constexpr double kLeaderAngle = 70 * pi / 180;

enum class NumberPlace { kInside, kInsideBelowSign, kOutside };

}  // namespace

struct XevtSymbolLevelBase::Border {
  void (XevtSymbolLevelBase::*draw)(XevtIDrawContext&) const;
  NumberPlace number;
  double reach;  // To the left and the right.
};

const XevtSymbolLevelBase::Border* XevtSymbolLevelBase::GetBorder() const {
  // By kind.
  static constexpr Border kBorders[] = {
      {&XevtSymbolLevelBase::DrawLevel_Border2, NumberPlace::kInside, kRadius},
      {&XevtSymbolLevelBase::DrawLevel_Border2, NumberPlace::kInsideBelowSign, kRadius},
      {&XevtSymbolLevelBase::DrawLevel_DoubleBorder, NumberPlace::kInside, kRadius},
      {&XevtSymbolLevelBase::DrawLevel_DoubleBorder2, NumberPlace::kInsideBelowSign, kRadius},
      {&XevtSymbolLevelBase::DrawLevel_Cross, NumberPlace::kOutside, kRadius},
      {&XevtSymbolLevelBase::DrawLevel_Checked, NumberPlace::kOutside, kCrossReach},
      {&XevtSymbolLevelBase::DrawLevel_Checked2, NumberPlace::kOutside, kCrossReach},
      {&XevtSymbolLevelBase::DrawLevel_BorderCross, NumberPlace::kOutside, kCrossReach},
      {&XevtSymbolLevelBase::DrawLevel_BorderCross2, NumberPlace::kOutside, kCrossReach},
  };
  const std::int32_t kind = style_.GetLevel().symbol;
  return kind >= 0 && kind < std::ssize(kBorders) ? &kBorders[kind] : nullptr;
}

GzGePoint3dArray XevtSymbolLevelBase::BorderEnds() const {
  const Border* border = GetBorder();
  return border ? GzGePoint3dArray{At(border->reach, 0), At(-border->reach, 0)} : GzGePoint3dArray();
}

void XevtSymbolLevelBase::Draw(XevtIDrawContext& context) const {
  if (AreDrawable(levelRecord_.point, levelRecord_.level, GetSymbolSize(), Format().TextHeight())) {
    DrawLevelSymbol(context);
  }
}

int XevtSymbolLevelBase::DrawSymbol(XevtIDrawContext& context) const {
  DrawTextW(context);
  DrawBorder(context);
  return 1;
}

void XevtSymbolLevelBase::DrawTextW(XevtIDrawContext& context) const {
  if (!WorkingDatabase()) return;
  const Border* border = GetBorder();
  const NumberPlace place = border ? border->number : NumberPlace::kOutside;
  XEVTString number;
  XEVTString sign;
  bool split = place == NumberPlace::kInsideBelowSign;
  GetTexts(number, sign, split);

  const GzGePoint3d& centre = levelRecord_.point;
  if (split) {
    const ElevationFormat format = Format();
    const GzGeVector3d up{0, format.TextHeight(), 0};
    DrawNumber(context, number, centre - up * kNumberDrop, GzDb::kMiddleCenter);
    format.DrawText(context, sign.c_str(), FindTextStyleId(style_.GetDescText().textStyle), centre + up * kSignRise,
                    GzDb::kTextCenter, GzDb::kTextVertMid, kMarker);
  } else if (place != NumberPlace::kOutside) {
    DrawNumber(context, number, centre, GzDb::kMiddleCenter);
  } else if (style_.GetLevel().hasAddLine != 0) {
    DrawNumberOnLeader(context, number);
  } else {
    const GzGeVector3d beside = gzgeDirection(kBesideAngle) * (kBesideDistance * GetSymbolSize());
    DrawNumber(context, number, centre + beside, GzDb::kBottomLeft);
  }
}

double XevtSymbolLevelBase::DrawNumber(XevtIDrawContext& context, const XEVTString& number, const GzGePoint3d& point,
                                       GzDb::AttachmentPoint attachment) const {
  GzDbMText text;
  text.setContents(number);
  text.setNormal(GzGeVector3d::kZAxis);
  text.setDirection(GzGeVector3d::kXAxis);
  text.setTextStyle(FindTextStyleId(style_.GetDescText().textStyle));
  text.setTextHeight(Format().TextHeight());
  text.setAttachment(attachment);
  text.setLocation(point);
  text.setColourIndex(static_cast<std::int16_t>(style_.GetDescText().colour));
  context.MText(text, true);
  return text.actualWidth();
}

void XevtSymbolLevelBase::DrawNumberOnLeader(XevtIDrawContext& context, const XEVTString& number) const {
  const GzGePoint3d& centre = levelRecord_.point;
  const GzGeVector3d slant = gzgeDirection(kLeaderAngle) * GetSymbolSize();
  const GzGePoint3d start = centre + slant + GzGeVector3d{0, kLeaderClearance * Format().TextHeight(), 0};
  const double width = DrawNumber(context, number, start, GzDb::kBottomLeft);

  const GzGePoint3d knee = centre + slant * kKneeDistance;
  SetPen(context, style_.GetLevel().colour, style_.GetLevel().lineWeight);
  context.Polyline({centre, knee, {start.x + width, knee.y, knee.z}}, 0);
}

void XevtSymbolLevelBase::DrawBorder(XevtIDrawContext& context) const {
  SetPen(context, style_.GetLevel().colour, style_.GetLevel().lineWeight);
  if (const Border* border = GetBorder()) (this->*border->draw)(context);
}

void XevtSymbolLevelBase::DrawLevel_Border2(XevtIDrawContext& context) const {
  context.Circle(levelRecord_.point, kRadius * GetSymbolSize(), GzGeVector3d::kZAxis, kMarker);
}

void XevtSymbolLevelBase::DrawLevel_DoubleBorder(XevtIDrawContext& context) const {
  DrawLevel_Border2(context);
  context.Circle(levelRecord_.point, kInnerRadius * GetSymbolSize(), GzGeVector3d::kZAxis, kMarker);
}

void XevtSymbolLevelBase::DrawLevel_Cross(XevtIDrawContext& context) const { DrawCrossLines(context, kRadius); }

void XevtSymbolLevelBase::DrawLevel_Checked(XevtIDrawContext& context) const {
  DrawLevel_BorderCross2(context);
  FillQuarter(context, 1);
  FillQuarter(context, -1);
}

void XevtSymbolLevelBase::DrawLevel_Checked2(XevtIDrawContext& context) const {
  context.Arc(At(kRadius, 0), At(-kRadius, 0), levelRecord_.point, GzGeVector3d::kZAxis, kMarker);
  DrawLine(context, levelRecord_.point, At(0, kCrossReach));
  DrawLine(context, At(-kCrossReach, 0), At(kCrossReach, 0));
  FillQuarter(context, 1);
}

void XevtSymbolLevelBase::DrawLevel_BorderCross(XevtIDrawContext& context) const {
  DrawLevel_Border2(context);
  for (const auto& [x, y] : {GzGeVector2d{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
    DrawLine(context, At(x * kCrossReach, y * kCrossReach), At(x * kRadius, y * kRadius));
  }
}

void XevtSymbolLevelBase::DrawLevel_BorderCross2(XevtIDrawContext& context) const {
  DrawLevel_Border2(context);
  DrawCrossLines(context, kCrossReach);
}

void XevtSymbolLevelBase::DrawCrossLines(XevtIDrawContext& context, double reach) const {
  DrawLine(context, At(0, -reach), At(0, reach));
  DrawLine(context, At(-reach, 0), At(reach, 0));
}

void XevtSymbolLevelBase::FillQuarter(XevtIDrawContext& context, double side) const {
  const double clockwiseQuarter = -std::tan(pi / 8);
  DrawHatch(context, {levelRecord_.point, At(0, side * kRadius), At(side * kRadius, 0)}, {0, clockwiseQuarter, 0});
}

int XevtSymbolLevelBase::DrawHatch(XevtIDrawContext& context, const std::vector<GzGePoint3d>& points,
                                   const std::vector<double>& bulges) const {
  Format().DrawFill(context, points, bulges);
  return 1;
}
