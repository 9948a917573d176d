// Starts the program that ekad-host.so holds, which lies beside the stand-in's library. It first makes sure that the
// module folder, the one of --modules or else its own, holds every module whole. With --modules, it then loads from
// that folder the modules that the program links, so that the program's library finds them loaded by name and brings
// no copies of its own. What fails is one line and status 1.

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/OneLine.h"
#include "platform/host/Host.h"

namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "ekad-host.so";
constexpr char kStart[] = "EkadHostMain";

// The folder of --modules, which like every option of the program comes before the subcommand. Empty without one,
// and when it is given more than once, which the program's command line refuses.
fs::path ModuleFolder(int argc, char** argv) {
  constexpr std::string_view kOption = "--modules";
  fs::path folder;
  int given = 0;
  for (int i = 1; i < argc && argv[i][0] == '-'; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kOption) {
      folder = i + 1 < argc ? argv[++i] : "";
      ++given;
    } else if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
      folder = argument.substr(kOption.size() + 1);
      ++given;
    }
  }
  return given == 1 ? folder : fs::path();
}

int Fail(std::string_view line) {
  WriteFailureLine(line);
  return 1;
}

// Empty when the module file may go to the loader, else one line that names the file and its folder: what is there by
// its path, and what is not by its name, since the words for it name the folder.
std::string WhyNotToLoad(const fs::path& name) {
  const std::string fault = stand_in::ModuleFileFault(name);
  if (fault.empty()) return {};
  std::error_code error;
  fs::path file = stand_in::FindModuleFile(name);
  if (file.empty()) file = fs::exists(fs::symlink_status(name, error)) ? name : name.filename();
  return file.string() + ": " + fault;
}

// Empty when the folder holds every module whole; else what is amiss, in one line that names the module and the folder.
std::string CheckModules(const fs::path& folder) {
  // All of them, before any work: the host loads the others only later.
  for (const char* name : {EKAD_MODULES}) {
    if (std::string fault = WhyNotToLoad(folder / name); !fault.empty()) return fault;
  }
  return {};
}

// Empty when the folder holds every module whole and those that the program links are loaded from it; else what
// failed, in one line that names the module and the folder.
std::string LoadModules(const fs::path& folder) {
  if (std::string fault = CheckModules(folder); !fault.empty()) return fault;
  for (const char* name : {EKAD_LINKED_MODULES}) {
    const fs::path file = stand_in::FindModuleFile(folder / name);
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return dlerror();
    // The program's library asks for the module by its file name. Had the copy another soname, that name would not
    // find it, and a second copy would come from the program's own folder.
    void* named = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (named) dlclose(named);
    if (named != module) return file.string() + ": its soname is not " + name;
  }
  return {};
}

// Beside the stand-in's library, as the loader found it, where the host also seeks the modules: so the program and
// its platform come from one folder, whatever LD_LIBRARY_PATH says. Named in full: under the sanitizers, dlopen
// searches the paths of their library, not the program's. Empty when the stand-in is not known.
fs::path ProgramLibrary() {
  void* standIn = dlopen(EKAD_STAND_IN, RTLD_LAZY | RTLD_NOLOAD);
  link_map* map = nullptr;
  const bool known = standIn && dlinfo(standIn, RTLD_DI_LINKMAP, &map) == 0;
  if (standIn) dlclose(standIn);
  return known ? fs::absolute(map->l_name).parent_path() / kProgram : fs::path();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path library = ProgramLibrary();
  if (library.empty()) return Fail(std::string(EKAD_STAND_IN) + ": not loaded, so the program's library is not found");
  if (const std::string fault = WhyNotToLoad(library); !fault.empty()) return Fail(fault);
  // The program's own folder must hold its modules whole too, since the loader would die of one there cut short.
  const fs::path folder = ModuleFolder(argc, argv);
  const std::string fault = folder.empty() ? CheckModules(library.parent_path()) : LoadModules(folder);
  if (!fault.empty()) return Fail(fault);
  void* program = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!program) return Fail(dlerror());
  auto* start = reinterpret_cast<int (*)(int, char**)>(stand_in::FindOwnSymbol(program, kStart));
  if (!start) return Fail(library.string() + ": the program's library has no " + kStart);
  return start(argc, argv);
}
