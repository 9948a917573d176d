#include "XEVXStyles/XevxTd3dViews.h"

void XevxTd3dViews::Fields(auto& filer, auto& /*self*/) { filer.Version(m_LastVersion); }
XEVX_DEFINE_TD_OBJECT(XevxTd3dViews, xevx_td::kObj3dViews);

void XevxTd3dViews::RegisterFields() {}

EkIAttribute* XevxTd3dViews::FindMember(std::int32_t /*attribute*/) { return nullptr; }
