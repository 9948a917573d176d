#pragma once

#include <cstdint>

#include "XeVTCore/XEVTString.h"

// Writes value * factor * UnitCoef(unit) as text.
class GZ_API XevtUnitFormatUtl {
 public:
  // In fixed-point form. The precision is limited to 0..100.
  static void Format(XEVTString& text, double value, double factor, std::int32_t unit, int precision);
  // Through the units service; without one the text stays as it is.
  static void FormatUserDef(XEVTString& text, double value, double factor, std::int32_t unit, int precision);
  // 1 for an unknown unit.
  static double UnitCoef(std::int32_t unit);
};
