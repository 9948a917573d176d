#include "XEVRKemDbEdit/framework/XEVRKemDbEditModule.h"

#include <initializer_list>

#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"
#include "XEVRKemDbEdit/framework/PolylineTypes.h"

void XEVRKemDbEditModule::InitializeMaps() {
  XEVTObjectMaps* maps = GetObjectMaps(kContextReinforcement);
  maps->RegisterObj(L"XEVR_OBJ_RED_CONSTLINEZONE_POLYLINE", kTypeZonePolyline);
  maps->RegisterObj(L"XEVR_OBJ_RED_CONSTLINEMODULE_POLYLINE", kTypeModulePolyline);
  maps->RegisterObj(L"XEVR_OBJ_RED_CONSTLINECAQUOT_POLYLINE", kTypeCaquotPolyline);
  maps->RegisterObj(L"XEVR_OBJ_RED_CONSTLINEZONE_MULT_POLYLINE", kTypeZoneMultPolyline);
  maps->RegisterObj(L"XEVR_OBJ_RED_CONSTLINEMODULE_MULT_POLYLINE", kTypeModuleMultPolyline);
  maps->RegisterObj(L"XEVR_OBJ_RED_CONSTLINECAQUOT_MULT_POLYLINE", kTypeCaquotMultPolyline);
}

void XEVRKemDbEditModule::LoadModules(void* packet) {
  XEVTMoKemModule::LoadModules(packet);
  for (const wchar_t* file : {L"XevrJobData.kem", L"XEVRKemDbEditBar.kem", L"XEVRReinf.kem", L"XEVRKemVaReinf.kem"}) {
    m_ModuleLoad.Load(file, false);
  }
}

void XEVRKemDbEditModule::RegisterClassServants(void* packet) {
  XEVTMoKemModule::RegisterClassServants(packet);
  // Where two families have the same number, the earlier one keeps it.
  EkEdFactoryRegistrar registrar;
  registrar.RegisterSpiralSpringEdFactories();
  registrar.RegisterPullEdFactories();
  registrar.RegisterLineDistrEdFactories();
  registrar.RegisterPointDistrEdFactories();
  registrar.RegisterDescEdFactories();
  registrar.RegisterTableEdFactories();
  registrar.RegisterNetEdFactories();
  registrar.RegisterNetSideDistrEdFactories();
  registrar.RegisterSurfaceEdFactories();
  registrar.RegisterRadialEdFactories();
  registrar.RegisterTabletAsFactories();
}

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  static XEVRKemDbEditModule module;
  return module.ProcessAppMsg(message, packet);
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
