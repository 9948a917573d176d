#include "XeVTRoot/XevtADescPoint.h"

#include <cmath>

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "platform/product/records/Parameter.h"

using stand_in::AssignIf;

namespace {

constexpr std::int32_t kVersion = 1;

Gzad::ErrorStatus Fields(auto filer, auto& record) {
  filer.Version(kVersion);
  filer.Field(record.point, record.angle);
  return filer.Status();
}

Gzad::ErrorStatus Groups(auto filer, auto& record) {
  filer.Level(record.GetLqfName(), kVersion);
  filer.Group(10, record.point);
  filer.Group(40, record.angle);
  return filer.Status();
}

}  // namespace

void XevtADescPoint::TransformDataBy(const GzGeMatrix3d& matrix) {
  point.transformBy(matrix);
  const GzGeVector3d before{std::cos(angle), std::sin(angle), 0};
  const GzGeVector3d after = matrix * before;
  if (!(after.normal() - before).isZeroLength()) {
    angle = GzGeVector3d::kXAxis.angleTo({after.x, after.y, 0}, GzGeVector3d::kZAxis);
  }
}

bool XevtADescPoint::GetValue(std::int32_t parameter, GzGePoint3d& value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kPoint, value, point);
}

bool XevtADescPoint::GetValue(std::int32_t parameter, double& value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kAngle, value, angle);
}

bool XevtADescPoint::SetValue(std::int32_t parameter, GzGePoint3d value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kPoint, point, value);
}

bool XevtADescPoint::SetValue(std::int32_t parameter, double value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kAngle, angle, value);
}

Gzad::ErrorStatus XevtADescPoint::kpfInFields(GzDbKpfFiler* filer) { return Fields(KpfReader(filer), *this); }
Gzad::ErrorStatus XevtADescPoint::kpfOutFields(GzDbKpfFiler* filer) const { return Fields(KpfWriter(filer), *this); }
Gzad::ErrorStatus XevtADescPoint::lqfInFields(GzDbLqfFiler* filer) { return Groups(LqfReader(filer), *this); }
Gzad::ErrorStatus XevtADescPoint::lqfOutFields(GzDbLqfFiler* filer) const { return Groups(LqfWriter(filer), *this); }
const wchar_t* XevtADescPoint::GetLqfName() const { return L"XEVT_DESC_POINT"; }
