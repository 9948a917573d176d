#include "XevrDgStyle/XevrDGStyleSectionViewPrameters.h"

void XevrDgStyleDataSVPForTabSection::Fields(auto& filer, auto& self) {
  filer.Version(_LastVersion);
  filer.Field(self.length1, self.flag2, self.flag3);
  filer.HardPointer(self.sectionStyle);
  filer.Field(self.flag5);
  filer.HardPointer(self.axisStyle);
  filer.Field(self.flag7);
  filer.HardPointer(self.coteStyle);
  for (auto& flag : self.lastFlags) filer.Field(flag);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataSVPForTabSection);

bool XevrDgStyleDataSVPForTabSection::ScaleObject(double /*factor*/, bool /*flag*/) { return true; }

void XevrDgStyleDataSVPForTabSection::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  ids.insert({sectionStyle, axisStyle, coteStyle});
}

void XevrDgStyleDataSVPForTabView::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(_LastVersion);
  filer.Field(self.setting1, self.length2, self.title, self.scaleTitle);
  filer.HardPointer(self.textStyle);
  if (version >= 3) {
    filer.Field(self.colour);
  } else if constexpr (kReads<decltype(filer)>) {
    std::uint16_t index = 0;
    filer.template FieldAs<std::int32_t>(index);
    if (filer.Ok()) self.colour.setColorIndex(index);
  }
  if (version < 2) filer.template FieldAs<std::int32_t>(self.length7);
  filer.Field(self.flag8);
  filer.HardPointer(self.axisStyle);
  filer.Field(self.flag10);
  filer.HardPointer(self.coteStyle);
  for (auto& flag : self.lastFlags) filer.Field(flag);
  if (version >= 2) filer.Field(self.length7);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataSVPForTabView);

bool XevrDgStyleDataSVPForTabView::ScaleObject(double /*factor*/, bool /*flag*/) { return true; }

void XevrDgStyleDataSVPForTabView::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  ids.insert({textStyle, axisStyle, coteStyle});
}

void XevrDgStyleDataSVPForCommon::Fields(auto& filer, auto& self) {
  filer.Version(_LastVersion);
  filer.HardPointer(self.barDescriptionStyle);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataSVPForCommon);

bool XevrDgStyleDataSVPForCommon::ScaleObject(double /*factor*/, bool /*flag*/) { return true; }

void XevrDgStyleDataSVPForCommon::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) { ids.insert(barDescriptionStyle); }

void XevrDgStyleDataSVP::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(_LastVersion);
  filer.Field(self.section_, self.view_);
  if (version >= 2) filer.Field(self.common_);
}
XEVR_DG_DEFINE_FILING(XevrDgStyleDataSVP);

bool XevrDgStyleDataSVP::ScaleObject(double factor, bool flag) {
  bool scaled = section_.ScaleObject(factor, flag);
  scaled &= view_.ScaleObject(factor, flag);
  scaled &= common_.ScaleObject(factor, flag);
  return scaled;
}

void XevrDgStyleDataSVP::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  section_.GetAllGzDbObjectIds(ids);
  view_.GetAllGzDbObjectIds(ids);
  common_.GetAllGzDbObjectIds(ids);
}

XEVR_DG_DEFINE_PART(XevrDGStyleSectionViewPrameters, _LastVersion, XevrDgEnums::kWallFirst);
