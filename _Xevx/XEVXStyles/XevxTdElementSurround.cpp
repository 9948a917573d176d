#include "XEVXStyles/XevxTdElementSurround.h"

namespace {

constexpr xevx_td::FiledSlot kFiledSlots[] = {{2, 2}, {1, 2}, {5, 2}, {0, 2}, {6, 2},  {3, 2},
                                              {4, 3}, {7, 3}, {8, 3}, {9, 4}, {10, 5}, {11, 6}};
constexpr std::size_t kFirstZeroedSlot = 10;

}  // namespace

void XevxTdesData::Fields(auto& filer, auto& self) {
  filer.Version(m_LastVersion);
  for (auto& real : self.reals) filer.Field(real);
}
XEVX_DEFINE_TD_CLASS(XevxTdesData, XevxObject, L"XEVX_OBJ_DB_TDES_DATA");

bool XevxTdesData::MultipleValues(double factor) {
  for (double& real : reals) real *= factor;
  return true;
}

void XevxTdElementSurround::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(m_LastVersion);
  for (const auto& [slot, sinceVersion] : kFiledSlots) {
    if (version >= sinceVersion) {
      filer.Field(self.slots[slot]);
    } else if constexpr (kReads<decltype(filer)>) {
      if (filer.Ok() && slot >= kFirstZeroedSlot) self.slots[slot].reals = {};
    }
  }
}
XEVX_DEFINE_TD_OBJECT(XevxTdElementSurround, xevx_td::kObjElementSurround);

void XevxTdElementSurround::RegisterFields() {}

EkIAttribute* XevxTdElementSurround::FindMember(std::int32_t /*attribute*/) { return nullptr; }

XevxTdElementSurround& XevxTdElementSurround::operator=(const XevxTdElementSurround& source) {
  slots = source.slots;
  return *this;
}

bool XevxTdElementSurround::MultipleValues(double factor) { return xevx_td::MultiplyAll(slots, factor); }
