#include "XEVXStyles/XevxTemplateDrawing.h"

#include <utility>

#include "EkCommon/Opened.h"
#include "XeVTCore/XevtDbScope.h"

void XevxTemplateDrawing::Fields(auto& filer, auto& self) {
  filer.Version(m_LastVersion);
  filer.Field(self.elementSurround_, self.graphicPresentation_, self.profilesViewsParams_, self.views3d_,
              self.drawingsLayout_);
}
XEVX_DEFINE_TD_OBJECT(XevxTemplateDrawing, xevx_td::kObjTemplateDrawing);

void XevxTemplateDrawing::RegisterFields() { m_DbInfoObject.Add(xevx_td::kFieldName, L"NAME", L"NAME", L"Standard"); }

EkIAttribute* XevxTemplateDrawing::FindMember(std::int32_t attribute) {
  switch (attribute) {
    case xevx_td::kAttElementSurround:
      return &elementSurround_;
    case xevx_td::kAttGraphicPresentation:
      return &graphicPresentation_;
    case xevx_td::kAttProfilesViewsParams:
      return &profilesViewsParams_;
    case xevx_td::kAtt3dViews:
      return &views3d_;
    case xevx_td::kAttDrawingsLayout:
      return &drawingsLayout_;
    default:
      return nullptr;
  }
}

XevxTemplateDrawing& XevxTemplateDrawing::operator=(const XevxTemplateDrawing& source) {
  XevxDbObject::operator=(source);
  AssignParts(source);
  return *this;
}

void XevxTemplateDrawing::CopyTemplateDrawing(const XevxTemplateDrawing* source) {
  assertWriteEnabled();
  if (!source) return;
  GzDbDatabase* from = OrWorkingDatabase(source->database());
  GzDbDatabase* to = OrWorkingDatabase(database());
  const XevtDoubleDbScope copy(from, to);
  AssignParts(*source);
  if (from == to) return;
  for (XevxTdgpLine* line : graphicPresentation_.record.Lines()) {
    const GzDbObjectId foreign = std::exchange(line->linetype, {});
    XeVTCoreAPI::GetEqualLinetypeId(from, foreign, to, line->linetype);
  }
}

void XevxTemplateDrawing::AssignParts(const XevxTemplateDrawing& source) {
  elementSurround_ = source.elementSurround_;
  graphicPresentation_ = source.graphicPresentation_;
  profilesViewsParams_ = source.profilesViewsParams_;
  views3d_ = source.views3d_;
  drawingsLayout_ = source.drawingsLayout_;
}

bool XevxTemplateDrawing::MultipleValues(double factor) {
  bool multiplied = elementSurround_.MultipleValues(factor);
  multiplied &= graphicPresentation_.MultipleValues(factor);
  multiplied &= drawingsLayout_.MultipleValues(factor);
  return multiplied;
}

bool XevxTemplateDrawing::ScaleObject(double factor, bool /*flag*/) { return MultipleValues(factor); }
