#pragma once

#include <cstdint>

#include "XeVTCore/XEVTString.h"

// How one application of the product is installed. The folders are shared by all applications.
class GZ_API XEVTConfig {
 public:
  explicit XEVTConfig(const wchar_t* applicationName) : applicationName_(applicationName) {}

  const wchar_t* GetApplicationName() const { return applicationName_; }
  const wchar_t* GetApplicationVersion() const;

  // The folder of that name, without a separator at its end; empty when there is none. "PATHBIN" starts out as the
  // host's module folder.
  XEVTString GetPath(const XEVTString& name) const;
  void SetPath(const XEVTString& name, const XEVTString& folder);

  // The file in the named folder, or in that folder's sub-folder for a language other than 0. Empty when there is no
  // such folder. The text is valid until the next call.
  const wchar_t* GetPathAndFile(wchar_t* pathName, wchar_t* file, std::int32_t language);

 private:
  const wchar_t* applicationName_;
  XEVTString answer_;
};

struct GZ_API XEVTReinforcementConfig : XEVTConfig {
  XEVTReinforcementConfig() : XEVTConfig(L"XEVR") {}
};

struct GZ_API XEVTSteelConfig : XEVTConfig {
  XEVTSteelConfig() : XEVTConfig(L"XEVS") {}
};

struct GZ_API XEVTFormworkConfig : XEVTConfig {
  XEVTFormworkConfig() : XEVTConfig(L"XEVX") {}
};

struct GZ_API XEVTCommonConfig : XEVTConfig {
  XEVTCommonConfig() : XEVTConfig(L"XEVT") {}
};

// None of these is ever null. CFG is the configuration of the current application context.
GZ_API XEVTConfig* CFG();
GZ_API XEVTReinforcementConfig* REINF_CFG();
GZ_API XEVTSteelConfig* STEEL_CFG();
GZ_API XEVTFormworkConfig* FORMW_CFG();
GZ_API XEVTCommonConfig* COMMON_CFG();
