#include "XEVRKemDbEdit/descriptions/ShapeTablets.h"

#include "XEVRKemDbEdit/associations/EkObjectAccessScope.h"
#include "XEVRKemDbEdit/framework/XevrTObjectIterators.h"

namespace {

// The object of the entity that the tablet describes; null when that entity does not open.
GzDbObjectId GetDescribedObjectId(const XevrReBarTablet& tablet) {
  EkTElementItemManipulator<XevrEntity> holder;
  holder.SetObjectId(tablet.GetReinforcementId());
  const XevrEntity* entity = holder.OpenItem(GzDb::kForRead);
  return entity ? entity->GetObjectId() : GzDbObjectId();
}

// As the tablet's description records it; 0 when it records none or is out of reach.
std::int32_t GetTabletSegmentIdx(XevrReTablet& tablet) {
  std::int32_t segment = 0;
  EkObjectAccessScope scope(tablet.GetObjectLink().GetAccessor());
  if (XevrObject* description = XevrObject::cast(scope.Open(GzDb::kForRead))) {
    description->GetValue(xevr::kAttrSegment, xevr::kItemKind, segment);
  }
  return segment;
}

}  // namespace

std::int32_t FindShapeTabletPosition(const XevrReBarTablet& tablet) {
  EkTElementItemManipulator<XevrReDistribution> holder;
  holder.SetObjectId(GetDescribedObjectId(tablet));
  XevrReDistribution* distribution = holder.OpenItem(GzDb::kForRead);
  if (!distribution) return kNoShapeTablet;

  const GzDbObjectId shape = XevrAsTabletBase::GetDistrShapeObjId(distribution, tablet.m_nTabletIdx);
  const std::int32_t segment = XevrAsTabletBase::GetDistrSegmentIdx(distribution, tablet.m_nTabletIdx);
  // Null would match every tablet that describes nothing.
  if (shape.isNull()) return kNoShapeTablet;

  XevrTObjectIterator<XevrReBarTablet> tablets(GzDb::kForWrite);
  for (tablets.First(); tablets.HasCurrent(); tablets.Next()) {
    XevrReBarTablet& other = *tablets.GetCurrent();
    if (GetDescribedObjectId(other) == shape && GetTabletSegmentIdx(other) == segment) return other.m_nPosition;
  }
  return kNoShapeTablet;
}
