#pragma once

#include "XevrDgStyle/XevrDgRecord.h"

// The dimensioning of one view.
class GZ_API XevrDgStyleDimensioningViewCommonData {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  bool flag1 = false;
  std::int32_t setting2 = 0;
  std::int32_t setting3 = 0;
  bool flag4 = false;
  std::int32_t setting5 = 0;
  bool flag6 = false;
  std::int32_t setting7 = 0;
  std::int32_t setting8 = 0;
  bool flag9 = false;
  bool flag10 = false;
};

// The dimensioning of one element type. Its lengths are not scaled.
class GZ_API XevrDgStyleDataD {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  enum eView : std::int32_t { kView0, kView1, kView2, kViewCount };

  // An unknown view gives the first.
  const XevrDgStyleDimensioningViewCommonData& GetCDDDataForView(eView view) const { return views_.AtOrFirst(view); }
  XevrDgStyleDimensioningViewCommonData& CDDDataForView(eView view) { return views_.AtOrFirst(view); }

  GzDbObjectId dimensionStyle;
  double length2 = 0;
  double length3 = 0;

 private:
  XevrDgRecords<XevrDgStyleDimensioningViewCommonData, kViewCount> views_;
};

// The accessors give null for a value that is not one of the element types.
class GZ_API XevrDgStyleDimensioning {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  const XevrDgStyleDataD* GetSDDataForElement(XevrDgEnums::ElementType type) const { return records_.Find(type); }
  XevrDgStyleDataD* SDDataForElement(XevrDgEnums::ElementType type) { return records_.Find(type); }

 private:
  XevrDgElementRecords<XevrDgStyleDataD> records_;
};
