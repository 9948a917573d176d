#pragma once

#include <array>

#include "XEVXStyles/XevxTdClass.h"

// One view. Its data are its fields, kFieldView to kFieldProfDownColumn.
class GZ_API XevxTddlViewCommonData : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTddlViewCommonData);
  static constexpr std::int16_t m_LastVersion = 1;

  XevxTddlViewCommonData& operator=(const XevxTddlViewCommonData&) = default;
  // Multiplies kFieldProfDeep.
  bool MultipleValues(double factor);
};

// The views of one element slot, which are its attributes kAttViews.
class GZ_API XevxTddlViews : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTddlViews);
  static constexpr std::int16_t m_LastVersion = 1;

  XevxTddlViews& operator=(const XevxTddlViews& source);
  bool MultipleValues(double factor);

  std::array<XevxTddlViewCommonData, xevx_td::kViewCount> views;
};

// A view set for each slot; they are its attributes kAttSlots. Data from before slots 11 and 8 were added gives their
// last three views the kFieldView values 2, 0 and 0.
class GZ_API XevxTdDrawingsLayout : public XevxDbObject {
  XEVX_DECLARE_TD_OBJECT(XevxTdDrawingsLayout);
  static constexpr std::int16_t m_LastVersion = 5;

  XevxTdDrawingsLayout& operator=(const XevxTdDrawingsLayout& source);
  bool MultipleValues(double factor);
  // Null for a number that is not in kAttSlots.
  XevxTddlViews* GetViewByAttribute(std::int32_t attribute);

  std::array<XevxTddlViews, xevx_td::kSlotCount> slots;
};
