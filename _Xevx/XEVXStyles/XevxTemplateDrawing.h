#pragma once

#include "XEVXStyles/XevxTd3dViews.h"
#include "XEVXStyles/XevxTdDrawingsLayout.h"
#include "XEVXStyles/XevxTdElementSurround.h"
#include "XEVXStyles/XevxTdGraphicPresentation.h"
#include "XEVXStyles/XevxTdProfilesViewsParams.h"

// One style of the formwork application's drawings. Its name is its field kFieldName, and its five parts are its
// attributes kAttElementSurround to kAttDrawingsLayout.
class GZ_API XevxTemplateDrawing : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTemplateDrawing);
  static constexpr std::int16_t m_LastVersion = 1;

  // Assigns the name and the parts, and maps no line type.
  XevxTemplateDrawing& operator=(const XevxTemplateDrawing& source);
  // Takes over the parts, but not the name; a null source changes nothing. Section styles and line types of another
  // drawing become those of the same name in this one, or null. A template drawing that is not stored counts as lying
  // in the working database.
  void CopyTemplateDrawing(const XevxTemplateDrawing* source);

  // Both scale the element surround, the graphic presentation and the drawings layout.
  bool MultipleValues(double factor);
  bool ScaleObject(double factor, bool flag) override;

 private:
  void AssignParts(const XevxTemplateDrawing& source);

  XevxTdElementSurround elementSurround_;
  XevxTdGraphicPresentation graphicPresentation_;
  XevxTdProfilesViewsParams profilesViewsParams_;
  XevxTd3dViews views3d_;
  XevxTdDrawingsLayout drawingsLayout_;
};
