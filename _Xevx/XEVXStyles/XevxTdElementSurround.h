#pragma once

#include <array>

#include "XEVXStyles/XevxTdClass.h"

// The surround of one element slot.
class GZ_API XevxTdesData : public XevxObject {
  XEVX_DECLARE_TD_CLASS(XevxTdesData);
  static constexpr std::int16_t m_LastVersion = 1;

  // Multiplies all four.
  bool MultipleValues(double factor);

  std::array<double, 4> reals = {0, 0, 2, 0};
};

// Data from before slots 10 and 11 were added gives them four zeros.
class GZ_API XevxTdElementSurround : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTdElementSurround);
  static constexpr std::int16_t m_LastVersion = 6;

  XevxTdElementSurround& operator=(const XevxTdElementSurround& source);
  bool MultipleValues(double factor);

  std::array<XevxTdesData, xevx_td::kSlotCount> slots;
};
