#include "XEVTAppCore/DemandLoadedEntry.h"

#include <utility>

#include "EkCommon/ScopeExit.h"
#include "XEVTAppSet/XEVTLibrary.h"
#include "XeVTCore/XEVTString_C.h"

FARPROC FindEntry(HMODULE library, const XEVTString& name) {
  return library ? GetProcAddress(library, XEVTString_C(name).c_str()) : nullptr;
}

struct DemandLoadedEntry::State {
  XEVTString libraryFile;
  XEVTString name;
  bool unloadAfterRun;
  HMODULE library = nullptr;  // Set exactly when the entry is.
  FARPROC entry = nullptr;
  int activeRuns = 0;
};

DemandLoadedEntry::DemandLoadedEntry(const XEVTString& libraryFile, const XEVTString& name, bool unloadAfterRun)
    : state_(std::make_shared<State>(State{libraryFile, name, unloadAfterRun})) {}

const XEVTString& DemandLoadedEntry::Name() const { return state_->name; }

bool DemandLoadedEntry::Run(const std::function<void(HMODULE)>& afterLoad, const std::function<void()>& beforeUnload) {
  // An entry that unloads any command module deletes every command and function, the running one included.
  const std::shared_ptr<State> state = state_;
  const bool outermost = state->activeRuns++ == 0;
  const ScopeExit leave([&] { --state->activeRuns; });

  if (!state->entry) {
    HMODULE library = XEVTLoadLibrary(state->libraryFile.c_str(), XEVT::kPlainLibrary);
    state->entry = FindEntry(library, state->name);
    if (!state->entry) return false;
    state->library = library;
    if (afterLoad) afterLoad(library);
  }

  state->entry();

  if (state->unloadAfterRun && outermost) {
    if (beforeUnload) beforeUnload();
    state->entry = nullptr;
    FreeLibrary(std::exchange(state->library, nullptr));
  }
  return true;
}
