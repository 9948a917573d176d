/*
 * Draws the marks at the ends of section cuts with their labels, and works out default places for
 * a separate description. A mark's kind indexes kShapes, whose entry holds both the EndPainter
 * method that draws it and the offsets for its description, so drawing and placing share one
 * table. The drawing calls narrow down from labels and ends, to a list of ends, to one end, where
 * an EndPainter is built that scales and turns the unit shapes. Each end sets its own pen and line
 * type, so the labels drawn before have no influence on it.
 */
#include "XEVTSymbolObj/sections/XevtPseudoDiSymbolSectionMark.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "XEVTSymbolObj/base/Drawable.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/tablets/LabelText.h"
#include "XevtDrawingObj/XevtDbInfo.h"

namespace {

using Coeff = XevtPseudoDiSymbolSectionMark::DrawCoeff;

constexpr double kHead = Coeff::m_sArrowCoeff;
// The share of each line of the cross on the near side of the point: 1 - 0.2 = 0.8.
constexpr double kCrossNear = 1 - Coeff::m_sDmCrossToCrossCoeff;

// Draws one end in a frame of its own: the origin is the end, the unit is the mark's size, x runs along the cut towards
// the other end, and y against the direction of view.
class EndPainter {
 public:
  // An inverted end flips x but not y, so the marks at both ends of a cut look to the same side
  // while their arms point at each other. `size` already includes the drawing factor. The context
  // and the block name are held by reference and must outlive the painter.
  EndPainter(XevtIDrawContext& context, const XevtASectionMarkPoint& end, double size, const XEVTString& headBlock)
      : context_(context),
        headBlock_(headBlock),
        size_(size),
        origin_(end.markPoint),
        x_(gzgeDirection(end.markAngle) * (end.inverted ? -size : size)),
        y_(gzgeDirection(end.markAngle).perpVector() * size) {}

  // The shaft stands on the side away from the view and ends at the point, where a tick of a
  // quarter of the size crosses it evenly.
  void Arrow() const {
    DrawArrow({0, 1}, {0, 0});
    Line({kHead / 2, 0}, {-kHead / 2, 0});
  }

  void BentArrow() const {
    DrawArrow({0, 0}, {0, -1});
    Line({0, 0}, {Coeff::m_sDmArrowBendArmCoeff, 0});
  }

  // The tip lies at y = -1 and the head's base at y = -0.75. The barb is negative, about -0.036,
  // so the outlined half lies on the outer side and the filled half, at -barb, on the side of the
  // other end.
  void HalfFilledArrow() const {
    // Of three radians, which is a slope of about -8 degrees.
    const double barb = std::tan(3.0) * kHead;
    Line({0, 0}, {Coeff::m_sDmArrowBend2ArmCoeff, 0});
    Line({0, kHead - 1}, {barb, kHead - 1});
    Line({0, -1}, {barb, kHead - 1});
    Line({0, -1}, {0, 0});
    DrawSolidHead(context_, At({0, -1}), At({0, kHead - 1}), At({-barb, kHead - 1}));
  }

  // The line runs outwards from the end for one whole size. The small triangle hangs below its
  // outer part, 0.03 clear of it, with the tip midway between -1 and -0.6.
  void Triangle() const {
    constexpr GzGePoint2d kOuter{-1, -0.03};
    constexpr GzGePoint2d kInner{-0.6, -0.03};
    constexpr GzGePoint2d kTip{-0.8, -0.18};
    Line({-1, 0}, {0, 0});
    Line(kOuter, kInner);
    Line(kOuter, kTip);
    Line(kInner, kTip);
  }

  // The line across the cut runs from -0.8 to 0.2. The one along it is shortened by 0.7 and runs
  // from 0.56 on the inner side to -0.14 on the outer side.
  void Cross() const {
    constexpr double kFar = Coeff::m_sDmCrossToCrossCoeff;
    Line({0, -kCrossNear}, {0, kFar});
    Line({kCrossNear * Coeff::m_sDmCrossArmCoeff, 0}, {-kFar * Coeff::m_sDmCrossArmCoeff, 0});
  }

  // A single barb on the outer side makes the head, 0.3 times as wide as it is long.
  void HalfArrow() const {
    Line({0, -1}, {0, 0});
    Line({0, -1}, {-0.3 * kHead, kHead - 1});
    Line({Coeff::m_sDmArrowCrossArmCoeff, 0}, {0, 0});
  }

 private:
  GzGePoint3d At(const GzGePoint2d& point) const { return origin_ + x_ * point.x + y_ * point.y; }
  void Line(const GzGePoint2d& start, const GzGePoint2d& end) const { DrawLine(context_, At(start), At(end)); }
  void DrawArrow(const GzGePoint2d& start, const GzGePoint2d& end) const {
    // The points are scaled by At, but the head's length is a plain number and has to be
    // multiplied by the size here.
    context_.Arrow(At(start), At(end), headBlock_.c_str(), kHead * size_, false);
  }

  XevtIDrawContext& context_;
  const XEVTString& headBlock_;
  double size_;
  GzGePoint3d origin_;
  GzGeVector3d x_;
  GzGeVector3d y_;
};

// The default places of a description are in units of the mark's size, before its own extent and the margin are added.
struct Shape {
  // A pointer to a member function, so that the table can name the shape and the caller supplies
  // the painter.
  void (EndPainter::*draw)() const;
  GzGeVector2d main;
  double mainHeights;  // How many of its heights the description keeps off.
  GzGeVector2d alternate;
};

// By EkEDescription::EkDescriptionMark.
constexpr Shape kShapes[] = {
    {&EndPainter::Arrow, {-0.5, 0}, 0.5, {-1, 0}},
    {&EndPainter::BentArrow, {0.5, 0}, 0.5, {0, Coeff::m_sDmArrowBendArmCoeff / 2}},
    {&EndPainter::HalfFilledArrow, {0.5, 0}, 0.5, {0, Coeff::m_sDmArrowBendArmCoeff / 2}},
    {&EndPainter::Triangle, {0, -1}, 1, {0, -0.5}},
    {&EndPainter::Cross, {kCrossNear / 2, 0}, 0.5, {0, kCrossNear / 2 * Coeff::m_sDmCrossArmCoeff}},
    {&EndPainter::HalfArrow, {0.5, 0}, 0.5, {0, Coeff::m_sDmArrowCrossArmCoeff / 2}},
};

// Kinds come from stored records as plain integers, so the range is checked before the table is
// indexed. The table must keep the order of the enumeration.
const Shape* ShapeOf(std::int32_t kind) { return kind >= 0 && kind < std::ssize(kShapes) ? &kShapes[kind] : nullptr; }

double DescriptionAngle(const GzGeVector3d& direction) { return PlanAngle(direction) + std::numbers::pi / 2; }

}  // namespace

int XevtPseudoDiSymbolSectionMark::DrawSymbolSectionMark(XevtIDrawContext& context, double factor,
                                                         const std::vector<XevtASectionMarkPoint>& points,
                                                         const XevtAStyleSectionMark& mark, const wchar_t* text,
                                                         const XevtAStyleDescText& textRecord) {
  context.SetFillType(kGzGiFillNever);
  // This decides how the labels are put out: as plain text, or as formwork text, which is left out
  // altogether while XEVTIsOrbit() holds.
  const bool formwork = XevtDbInfo::IsXevxStamp(nullptr);
  // One text object serves all the ends, since just its angle and place differ between them.
  GzDbMText label = CentredLabel(text, textRecord, factor);
  for (const XevtASectionMarkPoint& point : points) {
    // This skips the label alone; the end itself is still handed on and passes its own check.
    if (!AreDrawable(point.textPoint, textRecord.height * factor)) continue;
    label.setRotation(XevtSymbol::CorrectAngle(point.textAngle));
    label.setLocation(point.textPoint);
    if (!formwork) {
      context.MText(label, true);
    } else if (!XEVTIsOrbit()) {
      context.FormworkMText(label, false);
    }
  }
  return DrawSymbolSectionMark(context, factor, points, mark);
}

int XevtPseudoDiSymbolSectionMark::DrawSymbolSectionMark(XevtIDrawContext& context, double factor,
                                                         const std::vector<XevtASectionMarkPoint>& points,
                                                         const XevtAStyleSectionMark& mark) {
  for (const XevtASectionMarkPoint& point : points) DrawSymbolSectionMark(context, factor, point, mark);
  return 1;
}

int XevtPseudoDiSymbolSectionMark::DrawSymbolSectionMark(XevtIDrawContext& context, double factor,
                                                         const XevtASectionMarkPoint& point,
                                                         const XevtAStyleSectionMark& mark) {
  context.SetLineType(ContinuousLinetype());
  SetPen(context, mark.colour, mark.lineWeight);
  const EndPainter painter(context, point, mark.size * factor, mark.arrow);
  const Shape* shape = ShapeOf(mark.shape);
  if (shape && AreDrawable(point.markPoint, point.markAngle, mark.size * factor)) (painter.*shape->draw)();
  return 1;
}

bool XevtPseudoDiSymbolSectionMark::GetDescriptionMainDefaultPosition(
    const GzGePoint3d& /*point*/, double factor, double size, EkEDescription::EkDescriptionMark kind,
    const GzGeVector3d& direction, const double& height, const double& /*width*/, double& x, double& y, double& angle) {
  const Shape* shape = ShapeOf(kind);
  if (!shape) return false;
  // `height` is a model length already and is not multiplied by the factor. For the plain arrow
  // with size 5, factor 1 and height 2, y is (0 - 0.2) * 5 - 0.5 * 2 = -2 and x is -2.5. The
  // triangle keeps a whole height off, which gives y = -8.
  y = (shape->main.y - DrawCoeff::m_sMarginMarkToMarkDescription) * size * factor - shape->mainHeights * height;
  x = shape->main.x * size * factor;
  angle = DescriptionAngle(direction);
  return true;
}

bool XevtPseudoDiSymbolSectionMark::GetDescriptionAlternateDefaultPosition(
    const GzGePoint3d& /*point*/, double factor, double size, EkEDescription::EkDescriptionMark kind,
    const GzGeVector3d& direction, const double& /*height*/, const double& width, double& x, double& y, double& angle) {
  const Shape* shape = ShapeOf(kind);
  if (!shape) return false;
  // Here the margin and half the width, also a model length, push the description sideways. For
  // the plain arrow with size 5, factor 1 and width 4, x is (-1 - 0.2) * 5 - 2 = -8.
  x = (shape->alternate.x - DrawCoeff::m_sMarginMarkToMarkDescription) * size * factor - width / 2;
  y = shape->alternate.y * size * factor;
  angle = DescriptionAngle(direction);
  return true;
}
