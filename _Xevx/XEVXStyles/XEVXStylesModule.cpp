#include <memory>

#include "EkCommon/ServiceLookup.h"
#include "XEVXDbBase/XevxIDbService.h"
#include "XEVXStyles/XevxDictTemplateDrawing.h"
#include "XEVXStyles/XevxTemplateDrawing.h"
#include "XeVTCore/XEVTMoKemModule.h"

namespace {

using namespace xevx_td;

constexpr std::int32_t kServantFlag = 1;

void RegisterDictionaryServant() {
  auto* service = GetService<XevxIDbService>(GetObjectMaps(kContextFormwork)->Num2Srv(XevxIDbService::kServiceNumber));
  if (!service) return;
  const std::unique_ptr<XevxIServantRegistrar> registrar(
      service->CreateServantRegistrar(XevxIDbService::kDictionaryServants));
  if (registrar) registrar->Register(kDicTemplateDrawings.number, kServantFlag, XevxDictTemplateDrawing::desc());
}

class XEVXStylesModule final : public XEVTMoKemModule {
  void InitializeMaps() override {
    XEVTObjectMaps* maps = GetObjectMaps(kContextFormwork);
    for (const auto& [name, number] :
         {kObjDictionary, kObjTemplateDrawing, kObjElementSurround, kObjGraphicPresentation, kObjProfilesViewsParams,
          kObj3dViews, kObjDrawingsLayout, kObjViews, kObjView}) {
      maps->RegisterObj(name, number);
    }
    maps->RegisterDic(kDicTemplateDrawings.name, kDicTemplateDrawings.number);
  }

  void LoadModules(void* packet) override {
    XEVTMoKemModule::LoadModules(packet);
    m_ModuleLoad.Load(L"XEVXDbBase.kem", false);
  }

  void RegisterClasses(void* packet) override {
    XEVTMoKemModule::RegisterClasses(packet);
    ek_class::Register<XevxDictTemplateDrawing, XevxTdElementSurround, XevxTdGraphicPresentation,
                       XevxTdProfilesViewsParams, XevxTd3dViews, XevxTdDrawingsLayout, XevxTemplateDrawing,
                       XevxTddlViews, XevxTddlViewCommonData, XevxTdpvParams, XevxTdesData, XevxTdgpData>(m_Classes);
  }

  void RegisterClassServants(void* packet) override {
    XEVTMoKemModule::RegisterClassServants(packet);
    RegisterDictionaryServant();
    XevxTdElementSurround::RegisterFields();
    XevxTdGraphicPresentation::RegisterFields();
    XevxTdProfilesViewsParams::RegisterFields();
    XevxTd3dViews::RegisterFields();
    XevxTdDrawingsLayout::RegisterFields();
    XevxTemplateDrawing::RegisterFields();
    XevxTddlViews::RegisterFields();
    XevxTddlViewCommonData::RegisterFields();
  }
};

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static XEVXStylesModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
