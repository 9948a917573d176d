/*
 * Files the four distances of an element type in array order, behind a version; scaling leaves
 * them alone yet answers true, and they refer to no database objects.
 */
#include "XevrDgStyle/XevrDgStyleAdjoiningElements.h"

void XevrDgStyleDataAE::Fields(auto& filer, auto& self) {
  filer.Version(m_LastVersion);
  for (auto& distance : self.distances) filer.Field(distance);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataAE);

bool XevrDgStyleDataAE::ScaleObject(double /*factor*/, bool /*flag*/) { return true; }

void XevrDgStyleDataAE::GetAllGzDbObjectIds(std::set<GzDbObjectId>& /*ids*/) {}

XEVR_DG_DEFINE_PART(XevrDgStyleAdjoiningElements, _LastVersion, XevrDgEnums::kBeamFirst);
