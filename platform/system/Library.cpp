#include "System/Library.h"

#include <dlfcn.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/host/Host.h"
#include "platform/host/Probes.h"
#include "platform/system/LoadFailure.h"
#include "platform/system/NativePath.h"

namespace {

// How many loads of each library have not been given back.
std::map<HMODULE, std::int64_t> loads;
// Why the first load that failed since it was taken did so.
std::string firstFailure;

void FreeAll() {
  while (!loads.empty()) FreeLibrary(loads.begin()->first);
  firstFailure.clear();
}

const stand_in::Component kLibraries(nullptr, FreeAll);

HMODULE Failed(std::string why) {
  if (firstFailure.empty()) firstFailure = std::move(why);
  return nullptr;
}

}  // namespace

HMODULE LoadLibraryW(const wchar_t* file) {
  probes::Trace("LoadLibrary", file);
  if (!file) return nullptr;
  const std::filesystem::path name = stand_in::NativePath(file);
  const std::filesystem::path found = stand_in::FindLibraryFile(name);
  // Where nothing is found, the check says what the module folder holds by that name.
  const stand_in::ModuleFile checked = stand_in::CheckModuleFile(found.empty() ? name : found);
  if (!checked.fault.empty()) return Failed((found.empty() ? name : found).string() + ": " + checked.fault);
  const auto library = static_cast<HMODULE>(dlopen(checked.path.c_str(), RTLD_NOW | RTLD_LOCAL));
  // The loader's words begin with the file's path.
  if (!library) return Failed(dlerror());
  ++loads[library];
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

namespace stand_in {

std::string TakeLoadFailure() { return std::exchange(firstFailure, {}); }

}  // namespace stand_in
