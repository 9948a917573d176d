#include "XEVTAppSet/XEVTLibrary.h"

#include <dlfcn.h>

#include "Tessary/GzRxDictionary.h"

HMODULE XEVTLoadLibrary(const wchar_t* file, XEVT::ModuleType) { return LoadLibraryW(file); }

HMODULE XEVTGetGzadModule() {
  // The stand-in host is a library, whichever program runs it: the one that holds the system registry.
  static void* const host = [] {
    Dl_info found{};
    dladdr(reinterpret_cast<void*>(&gzrxSysRegistry), &found);
    return dlopen(found.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  }();
  return static_cast<HMODULE>(host);
}
