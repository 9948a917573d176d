#pragma once

#include <functional>
#include <memory>

#include "System/Library.h"
#include "XeVTCore/XEVTString.h"

// The exported function `name` of a library; null when there is no library or no such function.
FARPROC FindEntry(HMODULE library, const XEVTString& name);

// An exported function without arguments whose library is loaded when it is first run. Copies share the loaded library,
// so it is released only once. Destruction releases nothing.
class DemandLoadedEntry {
 public:
  DemandLoadedEntry(const XEVTString& libraryFile, const XEVTString& name, bool unloadAfterRun);

  const XEVTString& Name() const;

  // False when the library or the entry is missing; a library that lacks the entry stays loaded. Only the outermost
  // run unloads, and not when the entry throws, since the exception may need the library's code. The entry may destroy
  // this object.
  bool Run(const std::function<void(HMODULE)>& afterLoad = {}, const std::function<void()>& beforeUnload = {});

 private:
  struct State;

  std::shared_ptr<State> state_;
};
