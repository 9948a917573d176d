#pragma once

#include "XevrDgStyle/XevrDgRecord.h"

// The reinforcement description of one view.
class GZ_API XevrDgStyleReinfDescViewCommonData {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t m_LastVersion = 1;

  std::array<double, 2> lengths{};  // Scaled.
  std::array<std::int32_t, 6> settings{};
  std::array<GzDbObjectId, 4> descriptionStyles{};
};

// The reinforcement description of one element type.
class GZ_API XevrDgStyleDataRD {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t m_LastVersion = 1;

  enum eView : std::int32_t { kView0, kView1, kView2, kView3, kViewCount };

  // An unknown view gives the first.
  const XevrDgStyleReinfDescViewCommonData& GetCDDDataForView(eView view) const { return views_.AtOrFirst(view); }
  XevrDgStyleReinfDescViewCommonData& CDDDataForView(eView view) { return views_.AtOrFirst(view); }

  bool flag1 = false;
  std::int32_t setting2 = 0;
  GzDbObjectId tableStyle;
  bool flag4 = false;
  GzDbObjectId descriptionStyle;

 private:
  XevrDgRecords<XevrDgStyleReinfDescViewCommonData, kViewCount> views_;
};

// The accessors give null for a value that is not one of the element types.
class GZ_API XevrDgStyleReinfDesc {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t m_LastVersion = 1;

  const XevrDgStyleDataRD* GetSDDataForElement(XevrDgEnums::ElementType type) const { return records_.Find(type); }
  XevrDgStyleDataRD* SDDataForElement(XevrDgEnums::ElementType type) { return records_.Find(type); }

 private:
  XevrDgElementRecords<XevrDgStyleDataRD> records_;
};
