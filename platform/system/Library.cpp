#include "System/Library.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/Probes.h"
#include "platform/system/NativePath.h"

namespace {

// One element for each load that has not been given back, oldest first.
std::vector<HMODULE> loads;

void FreeAll() {
  while (!loads.empty()) FreeLibrary(loads.back());
}

const stand_in::Component kLibraries(nullptr, FreeAll);

}  // namespace

HMODULE LoadLibraryW(const wchar_t* file) {
  probes::Trace("LoadLibrary", file);
  if (!file) return nullptr;
  const std::filesystem::path path = stand_in::FindModuleFile(stand_in::NativePath(file));
  if (path.empty()) return nullptr;
  const auto library = static_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (library) loads.push_back(library);
  return library;
}

FARPROC GetProcAddress(HMODULE library, const char* name) {
  if (!library || !name) {
    probes::ReportMisuse("GetProcAddress without a library or a name");
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(stand_in::FindOwnSymbol(library, name));
}

bool FreeLibrary(HMODULE library) {
  probes::Trace("FreeLibrary");
  const auto load = std::ranges::find(loads, library);
  if (load == loads.end()) {
    probes::ReportMisuse("FreeLibrary of a library that is not loaded");
    return false;
  }
  loads.erase(load);
  return dlclose(library) == 0;
}
