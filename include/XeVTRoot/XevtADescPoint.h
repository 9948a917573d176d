#pragma once

#include "XEVTKemRoot/XevtBaseAttribute.h"
#include "XeVTRoot/XevtCommonNumbers.h"

// Where a description stands (XevtPar::kPoint) and how it is turned about Z (XevtPar::kAngle, radians).
// It files a 32-bit version, 1, the point and the angle.
class GZ_API XevtADescPoint : public XevtBaseAttribute {
 public:
  // The angle becomes that of the transformed direction, in [0, 2 pi); a map that keeps the direction keeps the angle.
  void TransformDataBy(const GzGeMatrix3d& matrix);

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetValue(std::int32_t parameter, GzGePoint3d& value, int index) override;
  bool GetValue(std::int32_t parameter, double& value, int index) override;
  bool SetValue(std::int32_t parameter, GzGePoint3d value, int index) override;
  bool SetValue(std::int32_t parameter, double value, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;
  const wchar_t* GetLqfName() const override;

  GzGePoint3d point;
  double angle = 0;
};
