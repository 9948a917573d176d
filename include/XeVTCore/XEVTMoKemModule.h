#pragma once

#include <vector>

#include "Tessary/GzRxDynamicLinker.h"
#include "XeVTCore/XEVTString.h"

// Loads modules of the product by file name, without regard to case.
class GZ_API XevtModuleLoad {
 public:
  // True when the module is loaded afterwards. With `report`, a failure is printed.
  bool Load(const XEVTString& file, bool report);
};

// The base of every module object: turns the host's messages into calls of the hooks.
class GZ_API XEVTMoKemModule {
 public:
  virtual ~XEVTMoKemModule() = default;

  // RegisterModule, InitializeMaps, LoadModules, RegisterClasses, RegisterClassServants, RegisterServices.
  virtual bool InitApplication(void* packet);
  // UnRegisterServices, UnRegisterClassServants, UnRegisterClasses, UnLoadModules.
  virtual void UnloadApplication(void* packet);
  // Answers kStartUp and kUnload with the two above, and passes over every other message.
  virtual GzRx::AppRetCode ProcessAppMsg(GzRx::AppMsgCode message, void* packet);

 protected:
  virtual void RegisterModule(void* packet);
  virtual void InitializeMaps();
  virtual void LoadModules(void* packet);
  virtual void UnLoadModules(void* packet);
  virtual void RegisterClasses(void* packet);
  // Takes the classes of m_Classes out of the host, last first, and empties the list.
  virtual void UnRegisterClasses(void* packet);
  virtual void RegisterClassServants(void* packet);
  virtual void UnRegisterClassServants(void* packet);
  virtual void RegisterServices(void* packet);
  virtual void UnRegisterServices(void* packet);

  XevtModuleLoad m_ModuleLoad;
  std::vector<GzRxClass*> m_Classes;
};
