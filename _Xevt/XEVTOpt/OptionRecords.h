#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "System/CString.h"

// One option value. Its type code, a DATA_TYPE, says which view holds.
union XEVT_DATA {
  std::byte bytes[2048];
  std::int32_t integer;
  char16_t text[1024];  // With a zero at its end.
};

struct XEVT_PARAM {
  CString name;  // Also the name of its registry value.
  std::uint32_t type = 0;
  XEVT_DATA data{};
  std::uint32_t length = 0;  // In 16-bit units for kTypeText, else in bytes. A text's zero counts.
};

// A group of options.
struct XEVT_ATTR {
  CString name;  // Also the name of its registry key.
  std::vector<XEVT_PARAM> parameters;
};
