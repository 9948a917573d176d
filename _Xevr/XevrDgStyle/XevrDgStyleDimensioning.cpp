/*
 * Files the dimensioning settings of an element type: the dimension style, two lengths, then the
 * views in index order, each behind its own version. Reading and writing use the same Fields, so
 * the order of the members there is the stored format.
 */
#include "XevrDgStyle/XevrDgStyleDimensioning.h"

void XevrDgStyleDimensioningViewCommonData::Fields(auto& filer, auto& self) {
  filer.Version(_LastVersion);
  filer.Field(self.flag1, self.setting2, self.setting3, self.flag4, self.setting5);
  filer.Field(self.flag6, self.setting7, self.setting8, self.flag9, self.flag10);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDimensioningViewCommonData);

bool XevrDgStyleDimensioningViewCommonData::ScaleObject(double /*factor*/, bool /*flag*/) { return true; }

void XevrDgStyleDimensioningViewCommonData::GetAllGzDbObjectIds(std::set<GzDbObjectId>& /*ids*/) {}

void XevrDgStyleDataD::Fields(auto& filer, auto& self) {
  filer.Version(_LastVersion);
  filer.HardPointer(self.dimensionStyle);
  filer.Field(self.length2, self.length3);
  for (auto& view : self.views_) filer.Field(view);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataD);

// Passes the call to the views, which change nothing, so the lengths keep their values and the
// answer reports success.
bool XevrDgStyleDataD::ScaleObject(double factor, bool flag) { return views_.ScaleObject(factor, flag); }

void XevrDgStyleDataD::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  // A null identity is inserted as well, so callers may find one in the set.
  ids.insert(dimensionStyle);
  views_.GetAllGzDbObjectIds(ids);
}

XEVR_DG_DEFINE_PART(XevrDgStyleDimensioning, _LastVersion, XevrDgEnums::kBeamFirst);
