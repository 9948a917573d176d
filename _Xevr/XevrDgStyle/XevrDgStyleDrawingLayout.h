#pragma once

#include "XevrDgStyle/XevrDgRecord.h"

// One position in the layout of a drawing.
class GZ_API XevrDgStyleCommonDataDL {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 2;
  static constexpr std::int32_t kNoView = 1;

  std::int32_t viewCode = 0;  // Which view of the element stands here.
  std::int32_t scale = 0;
  std::int32_t setting3 = 0;
  bool flag4 = false;
  std::int32_t setting5 = 0;
  double length6 = 0;  // Scaled.
  bool flag7 = false;
  bool flag8 = false;
};

// The layout of the drawing of one element type.
class GZ_API XevrDgStyleDataDL {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  enum eAlign : std::int32_t { kAlign0, kAlign1, kAlign2, kAlign3, kAlignCount };

  // An unknown position gives the first.
  const XevrDgStyleCommonDataDL& GetCDDLDataForAlign(eAlign position) const { return positions_.AtOrFirst(position); }
  XevrDgStyleCommonDataDL& CDDLDataForAlign(eAlign position) { return positions_.AtOrFirst(position); }

 private:
  XevrDgRecords<XevrDgStyleCommonDataDL, kAlignCount> positions_;
};

// The accessors give null for a value that is not one of the element types.
class GZ_API XevrDgStyleDrawingLayout {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  const XevrDgStyleDataDL* GetDLDataForElement(XevrDgEnums::ElementType type) const { return records_.Find(type); }
  XevrDgStyleDataDL* DLDataForElement(XevrDgEnums::ElementType type) { return records_.Find(type); }

 private:
  XevrDgElementRecords<XevrDgStyleDataDL> records_;
};
