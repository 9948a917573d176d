// Starts the program that ekad-host.so holds. With --modules, it first loads from that folder the modules that the
// program links, so that the program's library finds them loaded by name and brings no copies of its own.

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/host/Host.h"

namespace {

constexpr char kProgram[] = "ekad-host.so";

// The folder of --modules, which like every option of the program comes before the subcommand. Empty without one.
std::filesystem::path ModuleFolder(int argc, char** argv) {
  constexpr std::string_view kOption = "--modules";
  for (int i = 1; i < argc && argv[i][0] == '-'; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kOption) return i + 1 < argc ? argv[i + 1] : "";
    if (argument.starts_with(kOption) && argument[kOption.size()] == '=') return argument.substr(kOption.size() + 1);
  }
  return {};
}

// Null, with the loader's reason on the standard error, when it fails.
void* Load(const char* file) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) std::cerr << "ekad-host: " << dlerror() << '\n';
  return library;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::filesystem::path folder = ModuleFolder(argc, argv); !folder.empty()) {
    for (const char* name : {EKAD_LINKED_MODULES}) {
      // The loader would die of a file cut short, and tell a missing module as a dependency of the next, in its words.
      if (const std::string fault = stand_in::ModuleFileFault(folder / name); !fault.empty()) {
        std::cerr << "ekad-host: " << name << ": " << fault << '\n';
        return 1;
      }
      if (!Load(stand_in::FindModuleFile(folder / name).c_str())) return 1;
    }
  }
  // Beside this program as it is built, or installed among the modules. Named in full: under the sanitizers, dlopen
  // searches the paths of their library, not the program's.
  std::error_code unknown;
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
  std::filesystem::path library = here / kProgram;
  if (std::error_code missing; !std::filesystem::exists(library, missing))
    library = here / ".." / EKAD_MODULE_DIR / kProgram;
  void* program = Load(library.c_str());
  auto* start = program ? reinterpret_cast<int (*)(int, char**)>(dlsym(program, "EkadHostMain")) : nullptr;
  return start ? start(argc, argv) : 1;
}
