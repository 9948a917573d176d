#include "XEVTSymbolObj/records/XevtASectionPoints.h"

#include <cmath>

#include "XEVTAppSet/XEVTEpsilon.h"
#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

constexpr XevtTableRecord::Field kMarkFields[] = {
    {XevtPar::kPoint, &XevtASectionMarkPoint::markPoint, 10},
    {XevtPar::kAngle, &XevtASectionMarkPoint::markAngle, 40},
    {XevtPar::kTextPoint, &XevtASectionMarkPoint::textPoint, 10},
    {XevtPar::kTextAngle, &XevtASectionMarkPoint::textAngle, 40},
    {XevtPar::kIsInverted, &XevtASectionMarkPoint::inverted, 91},
};
constexpr XevtTableRecord::Layout kMark{L"XEVT_SYMBOL_SECTION_MARK", 1, LqfSupport::kReadOnly, kMarkFields};

constexpr XevtTableRecord::Field kDescFields[] = {
    {XevtPar::kPoint, &XevtASectionDescPoint::descPoint, 10},
    {XevtPar::kHasDesc, &XevtASectionDescPoint::hasDescription, 91},
    {XevtPar::kAngle, &XevtASectionDescPoint::descAngle, 40},
};
constexpr XevtTableRecord::Layout kDesc{L"XEVT_SYMBOL_SECTION_DESC", 1, LqfSupport::kReadOnly, kDescFields};

// Negative for a clockwise turn in the XY plane. A half turn, and a turn out of the plane, stay positive.
double TransformedAngle(double angle, const GzGeMatrix3d& matrix) {
  const GzGeVector3d direction = matrix * GzGeVector3d{std::cos(angle), std::sin(angle), 0};
  if (direction.isZeroLength()) return 0;

  const double tolerance = XEVT_EPSILON().length;
  const double turn = GzGeVector3d::kXAxis.angleTo(direction);
  const GzGeVector3d axis = GzGeVector3d::kXAxis.crossProduct(direction.normal());
  if (turn <= tolerance || axis.isZeroLength()) return turn;
  const double sense = axis.normal().z;
  return std::abs(std::abs(sense) - 1) <= tolerance ? turn * sense : turn;
}

}  // namespace

XevtASectionMarkPoint::XevtASectionMarkPoint() : XevtTableRecord(kMark) {}

Gzad::ErrorStatus XevtASectionMarkPoint::TransformDataBy(const GzGeMatrix3d& matrix) {
  markPoint.transformBy(matrix);
  textPoint.transformBy(matrix);
  markAngle = TransformedAngle(markAngle, matrix);
  textAngle = TransformedAngle(textAngle, matrix);
  return Gzad::eOk;
}

XevtASectionDescPoint::XevtASectionDescPoint() : XevtTableRecord(kDesc) {}

Gzad::ErrorStatus XevtASectionDescPoint::TransformDataBy(const GzGeMatrix3d& matrix) {
  descPoint.transformBy(matrix);
  descAngle = TransformedAngle(descAngle, matrix);
  return Gzad::eOk;
}
