/*
 * Scales a value by a factor and its unit's coefficient, then writes it with std::to_chars, which
 * ignores the locale, or through the registered units service.
 */
#include "XEVTSymbolObj/base/XevtUnitFormatUtl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "EkCommon/ServiceLookup.h"
#include "XEVTAppSet/XevtIUnitsService.h"

namespace {

// Units 0 and 4 leave a value as it is; unit 5 makes it zero.
constexpr std::array kCoefficients{1.0, 0.1, 0.01, 0.001, 1.0, 0.0};  // By unit.
constexpr int kMaxPrecision = 100;
// Sign, whole digits, point and decimals of any number.
constexpr int kMaxLength = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kMaxPrecision;

}  // namespace

void XevtUnitFormatUtl::Format(XEVTString& text, double value, double factor, std::int32_t unit, int precision) {
  char digits[kMaxLength];
  // The buffer holds the longest double at the highest precision, so this cannot run out of room.
  // Value 2500 with factor 1, unit 3 and precision 2 gives "2.50".
  const auto written = std::to_chars(digits, std::end(digits), value * factor * UnitCoef(unit),
                                     std::chars_format::fixed, std::clamp(precision, 0, kMaxPrecision));
  text = std::wstring(digits, written.ptr);
}

void XevtUnitFormatUtl::FormatUserDef(XEVTString& text, double value, double factor, std::int32_t unit, int precision) {
  if (const auto* units = FindRegisteredService<XevtIUnitsService>(XevtIUnitsService::kName)) {
    text = units->Format(value * factor * UnitCoef(unit), XevtIUnitsService::kLevelFormat, precision);
  }
}

double XevtUnitFormatUtl::UnitCoef(std::int32_t unit) {
  return unit >= 0 && unit < std::ssize(kCoefficients) ? kCoefficients[unit] : 1;
}
