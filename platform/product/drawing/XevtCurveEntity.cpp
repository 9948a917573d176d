#include "XEVTKemRoot/XevtCurveEntity.h"

#include <memory>

#include "platform/host/PlatformClass.h"
#include "platform/host/geometry/Intersection.h"

GZ_DEFINE_CLASS(XeVTDbCurveEntityBase, GzDbCurve);
GZ_DEFINE_CLASS(XevtCurveEntity, XeVTDbCurveEntityBase);

EkIData* XevtCurveEntity::Clone() { return static_cast<XevtCurveEntity*>(clone()); }

void XevtCurveEntity::CopyFrom(EkIData* source) {
  if (const auto* entity = dynamic_cast<const XevtCurveEntity*>(source)) copyFrom(*entity);
}

bool XevtCurveEntity::Refresh() { return true; }

bool XevtCurveEntity::GetEntityCurves(std::vector<GzGeCurve3d*>&) const { return false; }

namespace {

std::vector<std::unique_ptr<GzGeCurve3d>> CurvesOf(const GzDbEntity* entity) {
  const XevtCurveEntity* source = XevtCurveEntity::cast(entity);
  std::vector<GzGeCurve3d*> curves;
  const bool given = source && source->GetEntityCurves(curves);
  std::vector<std::unique_ptr<GzGeCurve3d>> owned(curves.begin(), curves.end());
  if (!given) owned.clear();
  return owned;
}

}  // namespace

bool XevtFastIntersectionUtil::GetIntersectionPoints(const GzDbEntity* first, const GzDbEntity* second,
                                                     GzGePoint3dArray& points) {
  const auto firstCurves = CurvesOf(first);
  const auto secondCurves = CurvesOf(second);
  GzGePoint3dArray found;
  for (const auto& a : firstCurves) {
    for (const auto& b : secondCurves) stand_in::AddDistinct(found, a->intersectWith(*b));
  }
  points.insert(points.end(), found.begin(), found.end());
  return !firstCurves.empty() && !secondCurves.empty();
}
