#pragma once

#include <array>

#include "XEVXStyles/XevxTdClass.h"

struct GZ_API XevxTdpvValues {
  double real1 = 100;
  bool flag1 = true;
  bool flag2 = true;
  GzDbObjectId sectionStyle;
  double real2 = 100;
  std::int32_t integer1 = 0;
  XEVTString text1;
  XEVTString text2;
  XEVTString text3;
  std::int32_t integer2 = 0;
  std::int32_t integer3 = 20;
};

// The profiles and views of one element slot. It is never scaled.
class GZ_API XevxTdpvParams : public XevxObject, public XevxTdpvValues {
  XEVX_DECLARE_TD_CLASS(XevxTdpvParams);
  static constexpr std::int16_t m_LastVersion = 6;

  XevxTdpvParams() = default;
  XevxTdpvParams(const XevxTdpvParams&) = default;
  // While an XevtDoubleDbScope names two drawings, the section style becomes the destination's style of the same user
  // name, or null.
  XevxTdpvParams& operator=(const XevxTdpvParams& source);
};

class GZ_API XevxTdProfilesViewsParams : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTdProfilesViewsParams);
  static constexpr std::int16_t m_LastVersion = 5;

  XevxTdProfilesViewsParams& operator=(const XevxTdProfilesViewsParams& source);

  std::array<XevxTdpvParams, xevx_td::kSlotCount> slots;
};
