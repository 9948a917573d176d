#include "XEVXStyles/XevxTdDrawingsLayout.h"

#include <algorithm>
#include <limits>

using namespace xevx_td;

namespace {

constexpr std::int16_t kAlways = std::numeric_limits<std::int16_t>::min();
constexpr FiledSlot kFiledSlots[] = {{2, kAlways}, {1, kAlways}, {5, kAlways}, {0, kAlways}, {6, kAlways}, {3, kAlways},
                                     {4, 2},       {7, 2},       {9, 2},       {10, 3},      {11, 4},      {8, 5}};

template <class Member, std::size_t kCount>
Member* FindByAttribute(std::array<Member, kCount>& members, const std::array<std::int32_t, kCount>& attributes,
                        std::int32_t attribute) {
  const auto found = std::ranges::find(attributes, attribute);
  return found != attributes.end() ? &members[found - attributes.begin()] : nullptr;
}

void Upgrade(XevxTddlViews& set) {
  set.views[1].SetValue(kFieldView, 2, kNoIndex);
  set.views[2].SetValue(kFieldView, 0, kNoIndex);
  set.views[3].SetValue(kFieldView, 0, kNoIndex);
}

}  // namespace

void XevxTddlViewCommonData::Fields(auto& filer, auto& /*self*/) { filer.Version(m_LastVersion); }
XEVX_DEFINE_TD_OBJECT(XevxTddlViewCommonData, kObjView);

void XevxTddlViewCommonData::RegisterFields() {
  const auto add = [](std::int32_t id, const wchar_t* key, auto initial) { m_DbInfoObject.Add(id, key, key, initial); };
  add(kFieldView, L"VIEW", 1);
  add(kFieldVScale, L"VSCALE", 50);
  add(kFieldProfDeep, L"PROFDEEP", 0.0);
  add(kFieldProfDeepKind, L"PROFDEEPKIND", 1);
  add(kFieldProfNumber, L"PROFNUMBER", 1);
  add(kFieldProfInPoints, L"PROFINPOINTS", 0);
  add(kFieldProfUpColumn, L"PROFUPCOLUMN", 0);
  add(kFieldProfDownColumn, L"PROFDOWNCOLUMN", 0);
}

EkIAttribute* XevxTddlViewCommonData::FindMember(std::int32_t /*attribute*/) { return nullptr; }

bool XevxTddlViewCommonData::MultipleValues(double factor) {
  double depth = 0;
  if (GetValue(kFieldProfDeep, depth, kNoIndex)) SetValue(kFieldProfDeep, depth * factor, kNoIndex);
  return true;
}

void XevxTddlViews::Fields(auto& filer, auto& self) {
  filer.Version(m_LastVersion);
  for (auto& view : self.views) filer.Field(view);
}
XEVX_DEFINE_TD_OBJECT(XevxTddlViews, kObjViews);

void XevxTddlViews::RegisterFields() {}

EkIAttribute* XevxTddlViews::FindMember(std::int32_t attribute) { return FindByAttribute(views, kAttViews, attribute); }

XevxTddlViews& XevxTddlViews::operator=(const XevxTddlViews& source) {
  views = source.views;
  return *this;
}

bool XevxTddlViews::MultipleValues(double factor) { return MultiplyAll(views, factor); }

void XevxTdDrawingsLayout::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(m_LastVersion);
  for (const auto& [slot, sinceVersion] : kFiledSlots) {
    if (version >= sinceVersion) {
      filer.Field(self.slots[slot]);
    } else if constexpr (kReads<decltype(filer)>) {
      if (filer.Ok() && (slot == 11 || slot == 8)) Upgrade(self.slots[slot]);
    }
  }
}
XEVX_DEFINE_TD_OBJECT(XevxTdDrawingsLayout, kObjDrawingsLayout);

void XevxTdDrawingsLayout::RegisterFields() {}

EkIAttribute* XevxTdDrawingsLayout::FindMember(std::int32_t attribute) { return GetViewByAttribute(attribute); }

XevxTdDrawingsLayout& XevxTdDrawingsLayout::operator=(const XevxTdDrawingsLayout& source) {
  slots = source.slots;
  return *this;
}

bool XevxTdDrawingsLayout::MultipleValues(double factor) { return MultiplyAll(slots, factor); }

XevxTddlViews* XevxTdDrawingsLayout::GetViewByAttribute(std::int32_t attribute) {
  return FindByAttribute(slots, kAttSlots, attribute);
}
