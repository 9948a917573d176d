// Starts the program that ekad-host.so holds, which lies beside the stand-in's library. It first loads all six modules
// from the module folder, the one of --modules or else its own, by their paths and each checked whole before the
// loader maps it. So the program's library, and a command module later, find them loaded by name, and the loader
// brings no copy from beside a command module or from where LD_LIBRARY_PATH says. What fails is one line and status 1.

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/OneLine.h"
#include "platform/host/Host.h"

namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "ekad-host.so";
constexpr char kStart[] = "EkadHostMain";

// What the launcher reads of the command line: the folder of --modules, which like every option of the program comes
// before the subcommand, and the subcommand. The folder is empty without one, and when it is given more than once,
// which the program's command line refuses.
struct CommandLine {
  fs::path modules;
  std::string_view subcommand;
};

CommandLine Read(int argc, char** argv) {
  constexpr std::string_view kOption = "--modules";
  fs::path folder;
  int given = 0;
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kOption) {
      folder = i + 1 < argc ? argv[++i] : "";
      ++given;
    } else if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
      folder = argument.substr(kOption.size() + 1);
      ++given;
    }
  }
  return {given == 1 ? folder : fs::path(), i < argc ? argv[i] : ""};
}

int Fail(std::string_view line) {
  WriteFailureLine(line);
  return 1;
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
  const CommandLine given = Read(argc, argv);
  const fs::path folder = given.modules.empty() ? library.parent_path() : given.modules;
  // The file that the check found, in the letter case that it has, is the one loaded.
  const stand_in::ModuleFile checked = stand_in::CheckModuleFile(library);
  std::string fault;
  if (!checked.fault.empty()) fault = (checked.path.empty() ? kProgram : checked.path.string()) + ": " + checked.fault;
  if (fault.empty()) fault = stand_in::LoadModulesFrom(folder, {EKAD_MODULES});
  // The sample gives a command of the example's, which must be whole before it does any work.
  if (fault.empty() && given.subcommand == "sample") fault = stand_in::CheckModulesIn(folder, {EKAD_EXAMPLE_FILES});
  if (!fault.empty()) return Fail(fault);
  void* program = dlopen(checked.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!program) return Fail(dlerror());
  auto* start = reinterpret_cast<int (*)(int, char**)>(stand_in::FindOwnSymbol(program, kStart));
  if (!start) return Fail(checked.path.string() + ": the program's library has no " + kStart);
  return start(argc, argv);
}
