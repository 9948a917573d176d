#include "XEVRReinf/XevrReinforcement.h"

#include "XEVRReinf/XevrEntity.h"
#include "platform/reinforcement/Definitions.h"
#include "platform/reinforcement/objects/Linked.h"

using stand_in::Linked;

GZ_DEFINE_CLASS(XevrReDefiningBoundary, XevrObject);
GZ_DEFINE_CLASS(XevrReBoundaryClientObject, XevrObjectClientObject);

GZ_DEFINE_CLASS(XevrRePortObject, XevrReBoundaryClientObject);
XEVR_DEFINE_FILING(XevrRePortObject, XevrReBoundaryClientObject, ear_.FileLink(filer));

GZ_DEFINE_CLASS(XevrReinforcement, XevrRePortObject);

double XevrReDefiningBoundary::GetLength() const {
  assertReadEnabled();
  double length = 0;
  GzGePoint3d last, next;
  for (int index = 0; m_Attributes.Get({xevr::kAttrOutline, xevr::kItemPoint, index}, next); ++index, last = next) {
    if (index > 0) length += next.distanceTo(last);
  }
  return length;
}

void XevrReDefiningBoundary::ResetLcs(std::int32_t mode) {
  probes::Trace("ResetLcs", this, mode);
  assertWriteEnabled();
}

void XevrReBoundaryClientObject::ResetBoundaryLcs() { probes::Trace("ResetBoundaryLcs", this); }

bool XevrRePortObject::RefreshEntity() {
  XevrReBoundaryClientObject::RefreshEntity();
  const Linked<XevrEar> ear(ear_, GzDb::kForRead);
  if (!ear) return false;
  const Linked<XevrEntity> entity(ear->GetObjectLink(), GzDb::kForWrite);
  if (!entity) return false;
  entity->recordGraphicsModified();
  return true;
}

void XevrRePortObject::ReleaseLinks() {
  XevrReBoundaryClientObject::ReleaseLinks();
  ear_.UseDbAccessor();
}

bool XevrReinforcement::RefreshFromBoundary() {
  probes::Trace("RefreshFromBoundary", this);
  assertWriteEnabled();
  const Linked<XevrReDefiningBoundary> boundary(GetBoundaryLink(), GzDb::kForRead);
  return boundary && m_Attributes.Set({xevr::kAttrMeasures, xevr::kItemLength}, boundary->GetLength());
}
