#include "XeVTCore/XEVTMoKemModule.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "XevrDgStyle/XevrDgStyle.h"

namespace {

class XevrDgStyleModule final : public XEVTMoKemModule {
  void InitializeMaps() override {
    GetObjectMaps(kContextReinforcement)->RegisterObj(XevrDgStyle::kObjectName, XevrDgStyle::kObjectNumber);
  }

  void LoadModules(void* packet) override {
    XEVTMoKemModule::LoadModules(packet);
    m_ModuleLoad.Load(L"XevtKemRoot.kem", false);
  }

  void RegisterClasses(void* packet) override {
    XEVTMoKemModule::RegisterClasses(packet);
    ek_class::Register<XevrDgStyle>(m_Classes);
  }

  // The module offers no service, not even the one that the base may set up for it.
  void RegisterServices(void* /*packet*/) override {}
  void UnRegisterServices(void* /*packet*/) override {}
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static XevrDgStyleModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
