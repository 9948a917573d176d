#include "XEVXStyles/XevxTdGraphicPresentation.h"

namespace {

void LineFields(auto& filer, auto& line) {
  filer.HardPointer(line.linetype);
  filer.Field(line.integerA, line.integerB);
}

}  // namespace

void XevxTdgpData::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(m_LastVersion);
  LineFields(filer, self.line1);
  filer.Field(self.flag1);
  LineFields(filer, self.line2);
  LineFields(filer, self.line3);
  filer.Field(self.flag3, self.text, self.integer5, self.real5);
  LineFields(filer, self.line6);
  filer.Field(self.integer6);
  LineFields(filer, self.line7);
  if (version >= 2) filer.Field(self.flag4);
}
XEVX_DEFINE_TD_CLASS(XevxTdgpData, XevxObject, L"XEVX_OBJ_DB_TDGP_DATA");

bool XevxTdgpData::MultipleValues(double factor) {
  real5 *= factor;
  return true;
}

void XevxTdGraphicPresentation::Fields(auto& filer, auto& self) {
  if (filer.Version(m_LastVersion) >= 2) filer.Field(self.record);
}
XEVX_DEFINE_TD_OBJECT(XevxTdGraphicPresentation, xevx_td::kObjGraphicPresentation);

void XevxTdGraphicPresentation::RegisterFields() {}

EkIAttribute* XevxTdGraphicPresentation::FindMember(std::int32_t /*attribute*/) { return nullptr; }

XevxTdGraphicPresentation& XevxTdGraphicPresentation::operator=(const XevxTdGraphicPresentation& source) {
  record = source.record;
  return *this;
}

bool XevxTdGraphicPresentation::MultipleValues(double factor) { return record.MultipleValues(factor); }
