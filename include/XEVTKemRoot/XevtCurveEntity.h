#pragma once

#include <vector>

#include "Tessary/GzDbCurve.h"
#include "XeVTCore/EkIData.h"

class GZ_API XeVTDbCurveEntityBase : public GzDbCurve {
  GZ_DECLARE_CLASS(XeVTDbCurveEntityBase);
};

// The base of the product's drawn objects that have attribute records. It files nothing of its own.
class GZ_API XevtCurveEntity : public XeVTDbCurveEntityBase, public EkIData {
  GZ_DECLARE_CLASS(XevtCurveEntity);

  // Both go through the drawing format, so they carry all that a derived class files.
  EkIData* Clone() override;
  void CopyFrom(EkIData* source) override;

  // Brings derived data up to date. Nothing to do here: true.
  virtual bool Refresh();
  // Adds the curves by which the entity meets others; the caller owns them. None here: false.
  virtual bool GetEntityCurves(std::vector<GzGeCurve3d*>& curves) const;
};

namespace XevtFastIntersectionUtil {

// Adds the points where the GetEntityCurves of the two meet, each once. False when either has no such curves.
GZ_API bool GetIntersectionPoints(const GzDbEntity* first, const GzDbEntity* second, GzGePoint3dArray& points);

}  // namespace XevtFastIntersectionUtil
