#pragma once

#include <cstdint>

#include "System/Library.h"

namespace XEVT {

enum ModuleType : std::int32_t {
  kPlainLibrary = 0,  // Gets no messages from the host.
};

}  // namespace XEVT

// Loads a library of the product by file name; null when that fails. FreeLibrary gives it back.
GZ_API HMODULE XEVTLoadLibrary(const wchar_t* file, XEVT::ModuleType type);

// The module that holds the host's own exports, for GetProcAddress. It is not to be freed.
GZ_API HMODULE XEVTGetGzadModule();
