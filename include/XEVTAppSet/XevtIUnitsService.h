#pragma once

#include <cstdint>

#include "Tessary/GzRxDictionary.h"
#include "XeVTCore/XEVTString.h"

// Writes values in the user's own unit formats. None is registered until a module of the product provides one.
class GZ_API XevtIUnitsService : public GzRxService {
  GZ_DECLARE_CLASS(XevtIUnitsService);

  static constexpr wchar_t kName[] = L"XEVT_UNITS";
  static constexpr std::int32_t kLevelFormat = 9;

  virtual XEVTString Format(double value, std::int32_t format, int precision) const = 0;
};
