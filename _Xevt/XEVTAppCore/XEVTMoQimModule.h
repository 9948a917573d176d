#pragma once

#include "XEVTAppCore/EkDbValidatorFactory.h"
#include "XEVTAppCore/XEVTMoCommandMngr.h"
#include "XeVTCore/XEVTMoKemModule.h"

// The base of a command module's one module object, to whose ProcessAppMsg the module's entry point hands every message
// of the host. A module overrides the hooks that it needs; each gets the packet of the message that caused the call.
class GZ_API XEVTMoQimModule : public XEVTMoKemModule, public XEVTMoCommandMngr {
 public:
  // The base's start-up, RegisterCommands, RegisterMenu, RegisterToolbar, ShowSplashScreen, LoadDlls,
  // RegisterValidators, RegisterExtendedTab, RegisterReactors. Always true.
  bool InitApplication(void* packet) override;
  // UnRegisterReactors, the base's unload, UnRegisterToolbar, UnRegisterMenu, UnRegisterCommands.
  void UnloadApplication(void* packet) override;
  // kFailure only when InitApplication answers false; the answers of the other hooks are not used.
  GzRx::AppRetCode ProcessAppMsg(GzRx::AppMsgCode message, void* packet) override;

  // A new validator, which the caller owns, or null.
  EkDbValidator* CreateValidator(const wchar_t* name);

 protected:
  // Tells the host that the module may be unloaded, and that it works with several open drawings.
  void RegisterModule(void* packet) override;
  // A command module brings neither names nor classes.
  void InitializeMaps() override {}
  void RegisterClasses(void*) override {}
  void UnRegisterClasses(void*) override {}

  // Where a module adds its factories to m_ValidatorFactories.
  virtual void RegisterValidators() {}
  virtual void RegisterExtendedTab() {}
  virtual void OnInitDialog(void*) {}
  virtual void InitMenu(void*) {}
  virtual void RegisterMenu(void* packet) { InitMenu(packet); }
  virtual void UnRegisterMenu(void*) {}
  virtual void RegisterToolbar(void*) {}
  virtual void UnRegisterToolbar(void*) {}
  virtual void ShowSplashScreen() {}
  virtual void LoadDlls() {}
  virtual void RegisterReactors(void*) {}
  virtual void UnRegisterReactors(void*) {}
  virtual bool OnCfg(void*) { return true; }
  virtual bool OnEnd(void*) { return true; }
  virtual bool OnLoadKpf(void*) { return true; }
  virtual bool OnUnloadKpf(void*) { return true; }
  // Runs the script function that the host is calling, if it is known. A call without arguments runs nothing, and is
  // the only one that answers false.
  virtual bool OnInvokeSubr(void* packet);
  virtual bool OnPreQuit(void*) { return true; }
  virtual bool OnQuit(void*) { return true; }
  virtual bool OnSave(void*) { return true; }
  virtual bool OnDependency(void*) { return true; }
  virtual bool OnNoDependency(void*) { return true; }
  virtual bool OnEndDialog(void*) { return true; }

  EkDbValidatorFactoryManager m_ValidatorFactories;
};
