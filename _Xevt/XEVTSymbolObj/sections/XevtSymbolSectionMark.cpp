/*
 * Holds the ends of section cuts as a flat list in which two neighbours, at an even and the
 * following odd index, form one cut. Each end has its own mark point, text point and angles, and
 * drawing passes the list on to XevtPseudoDiSymbolSectionMark. Grips are numbered eight to a cut,
 * and MoveGrip turns such a number back into a cut and a part of it. SetPolarTextPosition lays
 * everything out anew: it first aligns the cuts, and then places the texts by the angles and
 * inversions found.
 */
#include "XEVTSymbolObj/sections/XevtSymbolSectionMark.h"

#include <numbers>
#include <utility>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "XEVTSymbolObj/base/DrawingSteps.h"
#include "XEVTSymbolObj/base/FiledList.h"
#include "XEVTSymbolObj/sections/XevtPseudoDiSymbolSectionMark.h"
#include "XEVTSymbolObj/tablets/LabelText.h"

using std::numbers::pi;

namespace {

constexpr std::int32_t kVersion = 1;

// The order in which subGetGripPoints adds the points of one cut. The middle and the turning
// handle come between the two ends, since they can be added once the second end is known.
enum Grip : std::size_t {
  kFirstPosition,
  kFirstText,
  kFirstTextCorner,
  kMiddle,
  kTurningHandle,
  kSecondPosition,
  kSecondText,
  kSecondTextCorner,
  kGripsPerCut,
};

// Lies 4 mm on paper from the middle of the cut, 45 degrees counterclockwise from its rightward
// direction. The ends are compared by x, so the handle stays on the same side when they are
// swapped, unless the cut is vertical.
GzGePoint3d TurningHandle(const GzGePoint3d& first, const GzGePoint3d& second, double factor) {
  constexpr double kDistanceOnPaper = 4;
  GzGeVector3d rightwards = (first.x < second.x ? second - first : first - second).normal();
  return gzgeMidpoint(first, second) + rightwards.rotateBy(pi / 4, GzGeVector3d::kZAxis) * (kDistanceOnPaper * factor);
}

void MoveEnd(XevtASectionMarkPoint& end, const GzGeVector3d& offset) {
  end.markPoint += offset;
  end.textPoint += offset;
}

// The text runs along a cut that is nearer to the horizontal, and across any other. Sizes are model lengths.
void PlaceText(XevtASectionMarkPoint& end, const GzGeVector2d& textSize, std::int32_t shape, double markSize) {
  // Half the text's size reaches from its centre to its edge, and the other 0.1 is the gap.
  constexpr double kClearance = 0.6;
  const double angle = end.markAngle;
  const bool downwards = angle >= -3 * pi / 4 && angle < -pi / 4;
  const bool upwards = angle >= pi / 4 && angle < 3 * pi / 4;
  const bool across = downwards || upwards;
  end.textAngle = angle;
  // Turns the text back to the horizontal: an upward cut at pi / 2 and a downward one at -pi / 2
  // both give 0.
  if (across) end.textAngle += downwards ? pi / 2 : -pi / 2;

  const GzGeVector3d normal = gzgeDirection(angle).perpVector();
  const GzGeVector3d inwards = gzgeDirection(angle) * (end.inverted ? -1 : 1);
  // A text lying across the cut extends along it by its height and not its width. For a text of 6
  // by 2 the steps along and off the cut are 3.6 and 1.2, and across they change places.
  const GzGeVector3d alongCut = inwards * ((across ? textSize.y : textSize.x) * kClearance);
  const GzGeVector3d offCut = normal * ((across ? textSize.x : textSize.y) * kClearance);
  switch (shape) {
    case EkEDescription::kMarkTriangle:
      // Outside the end, on the side away from the triangle.
      end.textPoint = end.markPoint - alongCut + offCut;
      break;
    case EkEDescription::kMarkBentArrow:
    case EkEDescription::kMarkHalfFilledArrow:
    case EkEDescription::kMarkCross:
    case EkEDescription::kMarkHalfArrow:
      // Across the cut the text goes to the inner side, away from the view. Otherwise both steps
      // are reversed, and it goes outside the end, on the side the mark points to.
      end.textPoint = end.markPoint + (alongCut + offCut) * (across ? 1 : -1);
      break;
    default:
      // The plain arrow stands on this side with a shaft of one mark size, so the text is put
      // beyond it. With a mark of 5 and a step of 1.2 it lies 6.2 from the end.
      end.textPoint = end.markPoint + offCut + normal * markSize;
  }
}

}  // namespace

EK_DEFINE_FILED_CLASS(XevtSymbolSectionMark, XevtSymbolSectionBase, L"XEVT_SYMBOL_SECTION_MARK", kSymbolAppName);

XevtSymbolSectionMark::XevtSymbolSectionMark() {
  InitializeTablet(style_(this).GetDescText());
  polar_.SetOwner(this);
}

// As the tablet needs this object's own text record, the default constructor runs before the data
// is assigned.
XevtSymbolSectionMark::XevtSymbolSectionMark(const XevtSymbolSectionMark& source) : XevtSymbolSectionMark() {
  *this = source;
}

// polar_ is not assigned, since the constructor has tied it to this object.
XevtSymbolSectionMark& XevtSymbolSectionMark::operator=(const XevtSymbolSectionMark& source) {
  if (this == &source) return *this;
  XevtSymbolSectionBase::operator=(source);
  AssignWithoutRenumbering(style_, source.style_);
  points_ = source.points_;
  return *this;
}

const wchar_t* XevtSymbolSectionMark::GetName() const { return SymbolObjectName(XevtObj::kSectionMark); }

EkIAttribute* XevtSymbolSectionMark::GetAttribute(std::int32_t attribute, int index) {
  switch (attribute) {
    case XevtAtt::kStyle:
      return HandOut(*this, stylePointer_);
    case XevtAtt::kPolarCoord:
      return HandOut(*this, polar_);
    case XevtAtt::kSectionMark:
      return HandOutItem(*this, points_, index);
    default:
      return XevtSymbolSectionBase::GetAttribute(attribute, index);
  }
}

bool XevtSymbolSectionMark::GetAttrNum(std::int32_t attribute, int& count) {
  if (attribute != XevtAtt::kSectionMark) return XevtSymbolSectionBase::GetAttrNum(attribute, count);
  // Counts ends and not cuts, so one cut answers 2.
  count = static_cast<int>(points_.size());
  return true;
}

bool XevtSymbolSectionMark::SetAttrNum(std::int32_t attribute, int count) {
  if (attribute != XevtAtt::kSectionMark) return XevtSymbolSectionBase::SetAttrNum(attribute, count);
  return ResizeList(*this, points_, count);
}

XEVTString XevtSymbolSectionMark::Text() const { return WithNumberFont(Description(), style_.GetDescText()); }

void XevtSymbolSectionMark::GetText(XEVTString& text) const { text = Text(); }

void XevtSymbolSectionMark::Draw(XevtIDrawContext& context) const {
  XevtPseudoDiSymbolSectionMark::DrawSymbolSectionMark(context, DrawingFactor(), points_, style_.GetMark(),
                                                       Text().c_str(), style_.GetDescText());
}

Gzad::ErrorStatus XevtSymbolSectionMark::subTransformBy(const GzGeMatrix3d& matrix) {
  assertWriteEnabled(true, true);
  for (XevtASectionMarkPoint& end : points_) end.TransformDataBy(matrix);
  return Gzad::eOk;
}

void XevtSymbolSectionMark::BeforeSetScale(double scale) {
  assertWriteEnabled(true, true);
  if (!(Scale() > 0 && scale > 0)) return;
  for (XevtASectionMarkPoint& end : points_) {
    // Scale() still answers the old scale here, so this must run before the new one is stored.
    // Going from 0.01 to 0.02 halves the distance between end and text, just as the drawing factor
    // halves, while the end stays in place.
    end.textPoint = end.markPoint + (end.textPoint - end.markPoint) * (Scale() / scale);
  }
}

Gzad::ErrorStatus XevtSymbolSectionMark::subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& /*snapModes*/,
                                                          GzDbIntArray& /*geometryIds*/) const {
  const XEVTString text = Text();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const XevtASectionMarkPoint& end = points_[i];
    // Ends at odd indices complete a cut. A last end without a counterpart gets its own three
    // grips, but no middle and no handle.
    if (i % 2 == 1) {
      points.push_back(gzgeMidpoint(points_[i - 1].markPoint, end.markPoint));
      points.push_back(TurningHandle(points_[i - 1].markPoint, end.markPoint, DrawingFactor()));
    }
    points.push_back(end.markPoint);
    points.push_back(end.textPoint);
    points.push_back(end.textPoint + ToTextCorner(text, style_.GetDescText(), end.textAngle));
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolSectionMark::subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  assertWriteEnabled(true, true);
  for (const int index : indices) {
    if (index >= 0) MoveGrip(static_cast<std::size_t>(index), offset);
  }
  return Gzad::eOk;
}

void XevtSymbolSectionMark::MoveGrip(std::size_t index, const GzGeVector3d& offset) {
  // Grip 13 belongs to cut 13 / 8 = 1, whose ends are points 2 and 3, and 13 % 8 = 5 is the
  // position of the second end.
  const std::size_t first = index / kGripsPerCut * 2;
  const std::size_t grip = index % kGripsPerCut;
  const std::size_t last = grip < kMiddle ? first : first + 1;
  // `last` is never below `first`, so this one check covers both indices. It also drops grips of
  // ends that do not exist.
  if (last >= points_.size()) return;

  XevtASectionMarkPoint& end = points_[last];
  switch (grip) {
    case kFirstPosition:
    case kSecondPosition:
      MoveEnd(end, offset);
      break;
    case kFirstText:
    case kSecondText:
      end.textPoint += offset;
      break;
    case kMiddle:
      MoveEnd(points_[first], offset);
      MoveEnd(end, offset);
      break;
    case kTurningHandle:
      TurnCut(points_[first], end, offset);
      break;
    // What is left are the two text corners, and `end` is already the right one of the pair.
    default:
      RotateText(end.textAngle, offset, style_.GetDescText());
  }
}

void XevtSymbolSectionMark::TurnCut(XevtASectionMarkPoint& first, XevtASectionMarkPoint& second,
                                    const GzGeVector3d& offset) const {
  const double before = PlanAngle(first.markPoint - second.markPoint);
  double after = before;
  // RotateGrip changes the angle it is given, so the difference to the old angle is the turn that
  // the drag asks for.
  RotateGrip(after, offset, DrawingFactor());
  const GzGePoint3d middle = gzgeMidpoint(first.markPoint, second.markPoint);
  // Both ends take the same turn about their middle, which keeps the middle and the length of the
  // cut.
  const GzGeMatrix3d turn = GzGeMatrix3d::rotation(after - before, GzGeVector3d::kZAxis, middle);
  first.TransformDataBy(turn);
  second.TransformDataBy(turn);
}

bool XevtSymbolSectionMark::GetPolarTextPosition(std::int32_t& position) {
  position = 1;
  return true;
}

// The position asked for makes no difference: the layout follows from the ends, the text's size
// and the mark's shape. Places and angles that were set by hand for the texts are overwritten.
bool XevtSymbolSectionMark::SetPolarTextPosition(std::int32_t /*position*/) {
  assertWriteEnabled(true, true);
  for (std::size_t first = 0; first + 1 < points_.size(); first += 2) {
    AlignCut(first);
    // AlignCut makes the angle point from the first end to the second. Inverting the second end
    // therefore lets the inner direction of both point at each other.
    points_[first].inverted = false;
    points_[first + 1].inverted = true;
  }
  const double factor = DrawingFactor();
  const GzGeVector2d textSize = LabelSize(Text(), style_.GetDescText(), factor);
  const XevtAStyleSectionMark& mark = style_.GetMark();
  // Runs after the loop above, because PlaceText reads the angles and inversions set there.
  for (XevtASectionMarkPoint& end : points_) PlaceText(end, textSize, mark.shape, mark.size * factor);
  return true;
}

void XevtSymbolSectionMark::CalcuateMarkAngle(int index) {
  assertWriteEnabled(true, true);
  // Rounds down to the first end of the cut, so that 1 becomes 0 and 2 stays 2. The bound makes
  // sure that the end after it exists.
  if (index >= 0 && index < std::ssize(points_) - 1) AlignCut(static_cast<std::size_t>(index - index % 2));
}

// The caller must see to it that first + 1 is a valid index.
void XevtSymbolSectionMark::AlignCut(std::size_t first) {
  const GzGeVector3d backwards = points_[first].markPoint - points_[first + 1].markPoint;
  // Ends at (0, 0) and (10, 0) have a backward angle of pi, which gives 0. Ends that coincide have
  // no direction and get 0 as well.
  points_[first].markAngle = points_[first + 1].markAngle = backwards.isZeroLength() ? 0 : PlanAngle(backwards) - pi;
}

Gzad::ErrorStatus XevtSymbolSectionMark::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbolSectionBase::kpfInFields(filer));
  reader.Version(kVersion);
  // The ends come before the style, and with the same integer type as in kpfOutFields; a change to
  // either must be made in both.
  reader.List<std::int16_t>(points_);
  reader.Field(style_);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolSectionMark::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbolSectionBase::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.List<std::int16_t>(points_);
  writer.Field(style_);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbolSectionMark::lqfInFields(GzDbLqfFiler* filer) {
  LqfReader reader(filer, XevtSymbolSectionBase::lqfInFields(filer));
  reader.Level(L"XevtSymbolSectionMark", kVersion);
  reader.List(points_);
  reader.Field(style_);
  return reader.Status();
}
