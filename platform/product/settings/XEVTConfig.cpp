#include "XEVTAppSet/XEVTConfig.h"

#include <map>
#include <string>

#include "EkCommon/Text.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XeVTCore/ProductVersion.h"
#include "platform/host/Host.h"

namespace {

std::map<XEVTString, XEVTString> folders;
const stand_in::Component kComponent(nullptr, [] { folders.clear(); });

template <class Config>
Config* Instance() {
  static Config config;
  return &config;
}

}  // namespace

const wchar_t* GetProductVersionNo() { return L"1.0"; }

const wchar_t* XEVTConfig::GetApplicationVersion() const { return GetProductVersionNo(); }

XEVTString XEVTConfig::GetPath(const XEVTString& name) const {
  if (const auto found = folders.find(name); found != folders.end()) return found->second;
  if (name == L"PATHBIN") return ek_text::FromUtf8(stand_in::ModuleFolder().native());
  return {};
}

void XEVTConfig::SetPath(const XEVTString& name, const XEVTString& folder) { folders[name] = folder; }

const wchar_t* XEVTConfig::GetPathAndFile(wchar_t* pathName, wchar_t* file, std::int32_t language) {
  answer_ = GetPath(pathName);
  if (answer_.IsEmpty()) return answer_.c_str();
  if (language != 0) answer_ += L"\\" + std::to_wstring(language);
  answer_ += XEVTString(L"\\") + file;
  return answer_.c_str();
}

XEVTConfig* CFG() {
  switch (XEVTContext::GetContext()) {
    case kContextReinforcement:
      return REINF_CFG();
    case kContextSteel:
      return STEEL_CFG();
    case kContextFormwork:
      return FORMW_CFG();
    default:
      return COMMON_CFG();
  }
}

XEVTReinforcementConfig* REINF_CFG() { return Instance<XEVTReinforcementConfig>(); }
XEVTSteelConfig* STEEL_CFG() { return Instance<XEVTSteelConfig>(); }
XEVTFormworkConfig* FORMW_CFG() { return Instance<XEVTFormworkConfig>(); }
XEVTCommonConfig* COMMON_CFG() { return Instance<XEVTCommonConfig>(); }
