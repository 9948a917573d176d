#pragma once

#include <array>

#include "XEVXStyles/XevxTdClass.h"
#include "XeVTCore/XeVTCoreAPI.h"

// A line type and the two integers that go with it. A new one has a line type of the working database.
struct GZ_API XevxTdgpLine {
  GzDbObjectId linetype = XeVTCoreAPI::GetAnyLinetypeId();
  std::int32_t integerA = 0;
  std::int32_t integerB = -1;
};

// The values of the graphic presentation, in seven numbered groups.
class GZ_API XevxTdgpData : public XevxObject {
  XEVX_DECLARE_TD_CLASS(XevxTdgpData);
  static constexpr std::int16_t m_LastVersion = 2;

  // Multiplies real5.
  bool MultipleValues(double factor);
  std::array<XevxTdgpLine*, 5> Lines() { return {&line1, &line2, &line3, &line6, &line7}; }

  XevxTdgpLine line1;
  bool flag1 = true;
  XevxTdgpLine line2;
  XevxTdgpLine line3;
  bool flag3 = true;
  bool flag4 = false;
  XEVTString text = L"SOLID";
  std::int32_t integer5 = 0;
  double real5 = 1;
  XevxTdgpLine line6;
  std::int32_t integer6 = 0;
  XevxTdgpLine line7;
};

class GZ_API XevxTdGraphicPresentation : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTdGraphicPresentation);
  static constexpr std::int16_t m_LastVersion = 2;

  XevxTdGraphicPresentation& operator=(const XevxTdGraphicPresentation& source);
  bool MultipleValues(double factor);

  XevxTdgpData record;
};
