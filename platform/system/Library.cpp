#include "System/Library.h"

#include <dlfcn.h>

#include <cstdint>
#include <map>

#include "platform/host/Host.h"
#include "platform/host/Probes.h"
#include "platform/system/NativePath.h"

namespace {

// How many loads of each library have not been given back.
std::map<HMODULE, std::int64_t> loads;

void FreeAll() {
  while (!loads.empty()) FreeLibrary(loads.begin()->first);
}

const stand_in::Component kLibraries(nullptr, FreeAll);

}  // namespace

HMODULE LoadLibraryW(const wchar_t* file) {
  probes::Trace("LoadLibrary", file);
  if (!file) return nullptr;
  const std::filesystem::path path = stand_in::FindLibraryFile(stand_in::NativePath(file));
  if (path.empty() || !stand_in::CheckModuleFile(path).fault.empty()) return nullptr;
  const auto library = static_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (library) ++loads[library];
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
  const auto load = loads.find(library);
  if (load == loads.end()) {
    probes::ReportMisuse("FreeLibrary of a library that is not loaded");
    return false;
  }
  if (--load->second == 0) loads.erase(load);
  return dlclose(library) == 0;
}
