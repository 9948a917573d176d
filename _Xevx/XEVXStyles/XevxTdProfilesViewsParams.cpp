#include "XEVXStyles/XevxTdProfilesViewsParams.h"

#include "XEVXStyles/SectionStyleMapping.h"
#include "XeVTCore/XevtDbScope.h"

namespace {

constexpr xevx_td::FiledSlot kFiledSlots[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2},  {4, 2},  {5, 2},
                                              {6, 2}, {7, 2}, {9, 2}, {10, 3}, {11, 4}, {8, 5}};

}  // namespace

void XevxTdpvParams::Fields(auto& filer, auto& self) {
  // Older data has values that are no longer kept.
  bool droppedFlag = false;
  std::int32_t droppedInteger = 0;

  const auto version = filer.Version(m_LastVersion);
  filer.Field(self.real1, self.flag1, self.flag2, self.real2);
  if (version < 6) filer.Field(droppedFlag, droppedFlag, droppedFlag);
  if (version == 1) filer.Field(droppedInteger);
  filer.Field(self.integer1);
  if (version >= 2) filer.Field(self.text1, self.text2);
  if (version >= 3) filer.Field(self.text3, self.integer2, self.integer3);
  if (version == 4 || version == 5) filer.Field(droppedFlag, droppedFlag, droppedFlag);
  if (version >= 5) filer.HardPointer(self.sectionStyle);
}
XEVX_DEFINE_TD_CLASS(XevxTdpvParams, XevxObject, L"XEVX_OBJ_DB_TDPV_PARAMS");

XevxTdpvParams& XevxTdpvParams::operator=(const XevxTdpvParams& source) {
  XevxTdpvValues::operator=(source);
  GzDbDatabase* from = nullptr;
  GzDbDatabase* to = nullptr;
  XevtDoubleDbScope::getStat(from, to);
  if (from != to && MapSectionStyleId(from, sectionStyle, to, &sectionStyle) != Gzad::eOk) sectionStyle = {};
  return *this;
}

void XevxTdProfilesViewsParams::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(m_LastVersion);
  for (const auto& [slot, sinceVersion] : kFiledSlots) {
    if (version >= sinceVersion) filer.Field(self.slots[slot]);
  }
}
XEVX_DEFINE_TD_OBJECT(XevxTdProfilesViewsParams, xevx_td::kObjProfilesViewsParams);

void XevxTdProfilesViewsParams::RegisterFields() {}

EkIAttribute* XevxTdProfilesViewsParams::FindMember(std::int32_t /*attribute*/) { return nullptr; }

XevxTdProfilesViewsParams& XevxTdProfilesViewsParams::operator=(const XevxTdProfilesViewsParams& source) {
  slots = source.slots;
  return *this;
}
