#pragma once

#include "XEVXDbBase/XevxDbDictionary.h"
#include "XEVXStyles/XevxTdClass.h"

// The dictionary kDicTemplateDrawings, which holds a drawing's template drawings.
class GZ_API XevxDictTemplateDrawing : public XevxDbDictionary {
  XEVX_DECLARE_TD_CLASS(XevxDictTemplateDrawing);
  static constexpr std::int16_t m_LastVersion = 1;

  const wchar_t* GetName() const override;
};
