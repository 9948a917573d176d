#include "XeVTCore/XEVTMoKemModule.h"

#include <algorithm>
#include <cstdio>
#include <ranges>

#include "EkCommon/Text.h"
#include "platform/host/Probes.h"

namespace {

// The product's modules that the stand-in platform takes the place of; they count as loaded.
constexpr std::wstring_view kBuiltInModules[] = {
    L"XEVRJobData.kem", L"XEVRKemDbEditBar.kem", L"XEVRKemVaReinf.kem", L"XEVRReinf.kem",
    L"XEVTAppSet.kem",  L"XEVTKemRoot.kem",      L"XeVTRoot.kem",       L"XEVXDbBase.kem",
};

}  // namespace

bool XevtModuleLoad::Load(const XEVTString& file, bool report) {
  probes::Trace("Load", file.View());
  const auto matches = [&file](std::wstring_view name) { return ek_text::EqualIgnoringCase(name, file); };
  GzRxDynamicLinker* linker = gzrxDynamicLinker();
  const bool loaded = !probes::Refuses(probes::kLoadModule) &&
                      (std::ranges::any_of(kBuiltInModules, matches) || (linker && linker->loadModule(file)));
  if (!loaded && report) std::fprintf(stderr, "%s: the module cannot be loaded\n", ek_text::ToUtf8(file).c_str());
  return loaded;
}

bool XEVTMoKemModule::InitApplication(void* packet) {
  RegisterModule(packet);
  InitializeMaps();
  LoadModules(packet);
  RegisterClasses(packet);
  RegisterClassServants(packet);
  RegisterServices(packet);
  return true;
}

void XEVTMoKemModule::UnloadApplication(void* packet) {
  UnRegisterServices(packet);
  UnRegisterClassServants(packet);
  UnRegisterClasses(packet);
  UnLoadModules(packet);
}

GzRx::AppRetCode XEVTMoKemModule::ProcessAppMsg(GzRx::AppMsgCode message, void* packet) {
  if (message == GzRx::kStartUp) return InitApplication(packet) ? GzRx::kSuccess : GzRx::kFailure;
  if (message == GzRx::kUnload) UnloadApplication(packet);
  return GzRx::kSuccess;
}

// The base's share of most steps is only to show in the trace that it was asked.

void XEVTMoKemModule::RegisterModule(void* /*packet*/) { probes::Trace("RegisterModule"); }

void XEVTMoKemModule::InitializeMaps() { probes::Trace("InitializeMaps"); }

void XEVTMoKemModule::LoadModules(void* /*packet*/) { probes::Trace("LoadModules"); }

void XEVTMoKemModule::UnLoadModules(void* /*packet*/) { probes::Trace("UnLoadModules"); }

void XEVTMoKemModule::RegisterClasses(void* /*packet*/) { probes::Trace("RegisterClasses"); }

void XEVTMoKemModule::UnRegisterClasses(void* /*packet*/) {
  probes::Trace("UnRegisterClasses");
  for (const GzRxClass* record : m_Classes | std::views::reverse) deleteGzRxClass(record);
  m_Classes.clear();
}

void XEVTMoKemModule::RegisterClassServants(void* /*packet*/) { probes::Trace("RegisterClassServants"); }

void XEVTMoKemModule::UnRegisterClassServants(void* /*packet*/) { probes::Trace("UnRegisterClassServants"); }

void XEVTMoKemModule::RegisterServices(void* /*packet*/) { probes::Trace("RegisterServices"); }

void XEVTMoKemModule::UnRegisterServices(void* /*packet*/) { probes::Trace("UnRegisterServices"); }
