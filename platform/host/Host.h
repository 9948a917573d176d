#pragma once

#include <filesystem>
#include <string>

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

// The file of that name, in any letter case; a name without a folder is sought in ModuleFolder. Empty when missing.
GZ_API std::filesystem::path FindModuleFile(const std::filesystem::path& name);

// Why the file of that name, sought as FindModuleFile seeks it, may not go to the loader, in words that follow the
// name: "no such module in DIR", "no such folder DIR", "DIR is not a folder", "is a directory", "a link to nothing",
// "not a regular file", "not a module" or the system's reason. Empty when it may go. The loader gets only a whole ELF
// file of this system, whose program headers and loaded segments lie inside it: the loader maps a segment of a file
// cut short all the same, and the process dies of the first touch past the file's end.
GZ_API std::string ModuleFileFault(const std::filesystem::path& file);

// What a library opened with dlopen exports itself, not what its dependencies do. Null when it has no such symbol.
GZ_API void* FindOwnSymbol(void* library, const char* name);

}  // namespace stand_in
