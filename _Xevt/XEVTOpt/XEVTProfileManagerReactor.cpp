#include "XEVTOpt/XEVTProfileManagerReactor.h"

#include <new>

#include "XEVTAppSet/XEVTLibrary.h"
#include "XEVTOpt/OptionSets.h"

namespace {

template <class Change>
void ChangeCurrentOptions(const wchar_t* profile, const Change& change) {
  XEVTUsrOpt* const options = OPT();
  if (!options) return;
  change(*options);
  options->ReinitRegisteredUsers();
  options->SetProfileName(profile);
}

}  // namespace

void XEVTProfileManagerReactor::currentProfileChanged(const wchar_t* name) {
  ChangeCurrentOptions(name, [name](XEVTUsrOpt& options) {
    options.GetDefaults();
    options.LoadProfile(name);
  });
}

void XEVTProfileManagerReactor::currentProfileReset(const wchar_t* name) {
  ChangeCurrentOptions(name, [](XEVTUsrOpt& options) { options.GetDefaults(); });
}

void XEVTProfileManagerReactor::profileReset(const wchar_t* name) {
  ChangeCurrentOptions(name, [name](XEVTUsrOpt& options) {
    options.SaveAttrVect();
    // GetDefaults rebuilds the saved attributes too.
    const std::vector<XEVT_ATTR> held = options.saved_;
    options.GetDefaults();
    XEVTUsrOpt::Copy(options.saved_, held);
    options.SaveProfile(name);
    options.RestoreAttrVect();
  });
}

ProfileSubscription::ProfileSubscription() : reactor_(new(std::nothrow) XEVTProfileManagerReactor) {
  GzApProfileManager* const manager = GetProfileManager();
  if (manager && reactor_) manager->addReactor(reactor_.get());
}

ProfileSubscription::~ProfileSubscription() {
  GzApProfileManager* const manager = GetProfileManager();
  if (manager && reactor_) manager->removeReactor(reactor_.get());
}

GzApProfileManager* GetProfileManager() {
  const HMODULE host = XEVTGetGzadModule();
  const FARPROC accessor = host ? GetProcAddress(host, "gzProfileManagerPtr") : nullptr;
  return accessor ? reinterpret_cast<decltype(&gzProfileManagerPtr)>(accessor)() : nullptr;
}
