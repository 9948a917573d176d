#include "XEVXStyles/XevxDictTemplateDrawing.h"

void XevxDictTemplateDrawing::Fields(auto& filer, auto& /*self*/) { filer.Version(m_LastVersion); }
XEVX_DEFINE_TD_CLASS(XevxDictTemplateDrawing, XevxDbDictionary, xevx_td::kObjDictionary.name);

const wchar_t* XevxDictTemplateDrawing::GetName() const { return xevx_td::ObjectName(xevx_td::kObjDictionary.number); }
