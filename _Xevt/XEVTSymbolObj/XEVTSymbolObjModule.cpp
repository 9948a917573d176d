#include "EkCommon/ClassRegistration.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"
#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/holes/XevtSymbolHoleBase.h"
#include "XEVTSymbolObj/holes/XevtSymbolHoleCastBase.h"
#include "XEVTSymbolObj/levels/XevtSymbolCote.h"
#include "XEVTSymbolObj/levels/XevtSymbolLevel.h"
#include "XEVTSymbolObj/numbering/XevtSymbolNumberDatabase.h"
#include "XEVTSymbolObj/plates/XevtSymbolPlateMainDirection.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionDesc.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionMark.h"
#include "XEVTSymbolObj/styles/XevtSymbolData.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyles.h"
#include "XeVTCore/XEVTMoKemModule.h"

namespace {

class XEVTSymbolObjModule final : public XEVTMoKemModule {
 protected:
  void InitializeMaps() override { RegisterSymbolNames(); }

  void LoadModules(void* packet) override {
    XEVTMoKemModule::LoadModules(packet);
    m_ModuleLoad.Load(L"XEVTAppSet.kem", false);
    m_ModuleLoad.Load(L"XEVTRoot.kem", false);
  }

  void RegisterClasses(void* packet) override {
    XEVTMoKemModule::RegisterClasses(packet);
    ek_class::Register<XevtSymbolStyleAxis, XevtSymbolStyleCote, XevtSymbolStyleLevel, XevtSymbolStyleSection,
                       XevtSymbolStyleVerticalSection, XevtSymbolStyleDetailMark, XevtSymbolStyleHole,
                       XevtSymbolStyleHoleCast, XevtSymbolStylePlateMainDirection>(m_Classes);
    ek_class::Register<XevtSymbol, XevtSymbolAxis, XevtSymbolCote, XevtSymbolLevelBase, XevtSymbolLevel>(m_Classes);
    ek_class::Register<XevtSymbolSectionBase, XevtSymbolSectionDesc, XevtSymbolSectionMark>(m_Classes);
    ek_class::Register<XevtSymbolHoleBase, XevtSymbolHoleCastBase, XevtSymbolPlateMainDirection>(m_Classes);
    ek_class::Register<XevtSymbolNumberDatabase, XevtSymbolData>(m_Classes);
  }
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static XEVTSymbolObjModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
