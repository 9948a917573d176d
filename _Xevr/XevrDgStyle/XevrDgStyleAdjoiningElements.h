#pragma once

#include "XevrDgStyle/XevrDgRecord.h"

// The adjoining elements in the drawing of one element type.
class GZ_API XevrDgStyleDataAE {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t m_LastVersion = 1;

  std::array<double, 4> distances{};  // Not scaled.
};

// The accessors give null for a value that is not one of the element types.
class GZ_API XevrDgStyleAdjoiningElements {
  XEVR_DG_DECLARE_RECORD();
  static constexpr std::int16_t _LastVersion = 1;

  const XevrDgStyleDataAE* GetAEDataForElement(XevrDgEnums::ElementType type) const { return records_.Find(type); }
  XevrDgStyleDataAE* AEDataForElement(XevrDgEnums::ElementType type) { return records_.Find(type); }

 private:
  XevrDgElementRecords<XevrDgStyleDataAE> records_;
};
