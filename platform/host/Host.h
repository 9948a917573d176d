#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"

namespace stand_in {

// The running host: one at a time, and a new one knows nothing of the last. Drawings are destroyed before it is.
class GZ_API Host {
 public:
  // Modules are sought in the given folder; without one, beside the host's own library.
  explicit Host(std::filesystem::path moduleFolder = {});
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  // Unloads the modules, last first, then stops the components.
  ~Host();
};

// The state that a stand-in library keeps for the life of a host, declared as a static object beside that state.
// `start` sets up what a new host offers, and `stop` forgets everything; either may be null. Components run in no
// particular order, so a `start` adds to the state of others but never clears it.
class GZ_API Component {
 public:
  using Step = void (*)();
  Component(Step start, Step stop);
};

GZ_API const std::filesystem::path& ModuleFolder();

// The file of a library that a module's code asks for, in any letter case: a name without a folder is sought first
// beside the module whose command or message is under way, then in ModuleFolder. Empty when missing.
GZ_API std::filesystem::path FindLibraryFile(const std::filesystem::path& name);

// A file of a module, or of a library that a module loads, as CheckModuleFile found it.
struct ModuleFile {
  // The regular file of that name, in the letter case that it has; else what is there by the name, such as a
  // folder or a link to nothing; empty when nothing is.
  std::filesystem::path path;
  // Why it may not go to the loader, in words that follow its name; empty when it may.
  std::string fault;
  // The name that the file gives itself, under which the loader finds it loaded; empty when it gives none.
  std::string soname;
};

// Seeks the file of that name in any letter case, a name without a folder in ModuleFolder, and checks it whole. The
// faults: "no such module in DIR", "no such folder DIR", "DIR is not a folder", "is a directory", "a link to nothing",
// "not a regular file", "not a module", "built for another processor" (another machine, class or byte order), "cut
// short" or the system's reason. The loader gets only an ELF file of this processor whose program headers and
// loaded segments lie inside it: the loader maps a segment of a file cut short all the same, and the process dies of
// the first touch past the file's end.
GZ_API ModuleFile CheckModuleFile(const std::filesystem::path& name);

// Rules for the modules of a folder, named by the file names that the build gives them. Each gives one line that
// names the module and why, in which what is there is named by its path, and what is not by its name, since the
// words for it name the folder; or nothing when the rule holds.

// Each is in the folder whole, as CheckModuleFile checks it.
GZ_API std::string CheckModulesIn(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

// Checks them all, each also with its file name as its soname, then loads each by its path, in the order given, for
// the life of the process. Whatever then asks the loader for one by its name, the program's library or a command
// module, finds it loaded, and the loader seeks no copy along LD_LIBRARY_PATH or a run path. Each must come after
// those of them that it links, which the loader would otherwise seek so.
GZ_API std::string LoadModulesFrom(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

// Each that is in the process was loaded from the folder, once: a copy from elsewhere would run other code, and
// register its classes and services a second time. Files in the process match the names in any letter case.
GZ_API std::string ModulesOnceFrom(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

// What a library opened with dlopen exports itself, not what its dependencies do. Null when it has no such symbol.
GZ_API void* FindOwnSymbol(void* library, const char* name);

}  // namespace stand_in
