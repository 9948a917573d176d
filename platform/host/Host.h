#pragma once

#include <filesystem>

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

// What a library opened with dlopen exports itself, not what its dependencies do. Null when it has no such symbol.
GZ_API void* FindOwnSymbol(void* library, const char* name);

}  // namespace stand_in
