#pragma once

#include "Tessary/GzCmColor.h"
#include "XeVTCore/XEVTString.h"
#include "XevrDgStyle/XevrDgRecord.h"

// The settings for sections. Its length is not scaled.
class GZ_API XevrDgStyleDataSVPForTabSection {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  double length1 = 0;
  bool flag2 = false;
  bool flag3 = false;
  GzDbObjectId sectionStyle;
  bool flag5 = false;
  GzDbObjectId axisStyle;
  bool flag7 = false;
  GzDbObjectId coteStyle;
  std::array<bool, 4> lastFlags{};
};

// The settings for views. Its lengths are not scaled.
class GZ_API XevrDgStyleDataSVPForTabView {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 3;

  std::int32_t setting1 = 0;
  double length2 = 0;
  XEVTString title;       // "{%El_name}" stands for the element's name.
  XEVTString scaleTitle;  // "{%Scale}" stands for the scale.
  GzDbObjectId textStyle;
  GzCmColor colour;
  double length7 = 0;
  bool flag8 = false;
  GzDbObjectId axisStyle;
  bool flag10 = false;
  GzDbObjectId coteStyle;
  std::array<bool, 4> lastFlags{};
};

// The settings for both.
class GZ_API XevrDgStyleDataSVPForCommon {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  GzDbObjectId barDescriptionStyle;
};

// The sections and views of one element type.
class GZ_API XevrDgStyleDataSVP {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 2;

  const XevrDgStyleDataSVPForTabSection& GetSVPDataForTabSection() const { return section_; }
  XevrDgStyleDataSVPForTabSection& SVPDataForTabSection() { return section_; }
  const XevrDgStyleDataSVPForTabView& GetSVPDataForTabView() const { return view_; }
  XevrDgStyleDataSVPForTabView& SVPDataForTabView() { return view_; }
  const XevrDgStyleDataSVPForCommon& GetSVPDataForCommon() const { return common_; }
  XevrDgStyleDataSVPForCommon& SVPDataForCommon() { return common_; }

 private:
  XevrDgStyleDataSVPForTabSection section_;
  XevrDgStyleDataSVPForTabView view_;
  XevrDgStyleDataSVPForCommon common_;
};

// The accessors give null for a value that is not one of the element types.
class GZ_API XevrDGStyleSectionViewPrameters {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  const XevrDgStyleDataSVP* GetSVPDataForElement(XevrDgEnums::ElementType type) const { return records_.Find(type); }
  XevrDgStyleDataSVP* SVPDataForElement(XevrDgEnums::ElementType type) { return records_.Find(type); }

 private:
  XevrDgElementRecords<XevrDgStyleDataSVP> records_;
};
