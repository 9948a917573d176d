/*
 * Files the reinforcement descriptions of an element type and of its views, and reports the table
 * and description styles they refer to. The order in Fields is the stored format, for reading and
 * writing alike. Scaling passes through the element type to the two lengths of each view.
 */
#include "XevrDgStyle/XevrDgStyleReinfDesc.h"

void XevrDgStyleReinfDescViewCommonData::Fields(auto& filer, auto& self) {
  filer.Version(m_LastVersion);
  for (auto& length : self.lengths) filer.Field(length);
  for (auto& setting : self.settings) filer.Field(setting);
  for (auto& style : self.descriptionStyles) filer.HardPointer(style);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleReinfDescViewCommonData);

bool XevrDgStyleReinfDescViewCommonData::ScaleObject(double factor, bool /*flag*/) {
  for (double& length : lengths) length *= factor;
  return true;
}

void XevrDgStyleReinfDescViewCommonData::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  // Views often share a style, and the set keeps one entry for it; an unset style adds the null
  // identity.
  ids.insert(descriptionStyles.begin(), descriptionStyles.end());
}

void XevrDgStyleDataRD::Fields(auto& filer, auto& self) {
  filer.Version(m_LastVersion);
  filer.Field(self.flag1, self.setting2);
  filer.HardPointer(self.tableStyle);
  filer.Field(self.flag4);
  filer.HardPointer(self.descriptionStyle);
  // The views come last and in index order, without a stored count, so changing kViewCount changes
  // the format and needs a new version.
  for (auto& view : self.views_) filer.Field(view);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataRD);

bool XevrDgStyleDataRD::ScaleObject(double factor, bool flag) { return views_.ScaleObject(factor, flag); }

void XevrDgStyleDataRD::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  ids.insert({tableStyle, descriptionStyle});
  views_.GetAllGzDbObjectIds(ids);
}

XEVR_DG_DEFINE_PART(XevrDgStyleReinfDesc, m_LastVersion, XevrDgEnums::kBeamFirst);
