#pragma once

#include <cstdint>

#include "System/CString.h"
#include "XeVTCore/XEVTObjectMaps.h"

// The registry key that holds a key for each application.
inline constexpr wchar_t kProductKey[] = L"Software\\Tolvane\\Framewell\\QMT\\";

// One of the product's four applications, as its options see it.
struct Application {
  XEVTCONTEXT_TYPE context;
  const wchar_t* prefix;
  std::int32_t languageNumber;  // The parameter number of its language option.

  CString DescriptorGroup() const { return CString(prefix) + L"_OBJ_OPTIONS"; }
  CString LanguageAttribute() const { return CString(prefix) + L"_INTERNATIONAL"; }
  CString LanguageParameter() const { return CString(prefix) + L"_LANG"; }
};

inline constexpr Application kReinforcement{kContextReinforcement, L"XEVR", 154};
inline constexpr Application kSteel{kContextSteel, L"XEVS", 5};
inline constexpr Application kFormwork{kContextFormwork, L"XEVX", 100};
inline constexpr Application kCommon{kContextCommon, L"XEVT", 1005};

inline constexpr Application kApplications[] = {kReinforcement, kSteel, kFormwork, kCommon};

// A context that no application has belongs to the common layer.
constexpr Application ApplicationOf(XEVTCONTEXT_TYPE context) {
  for (const Application& application : kApplications) {
    if (application.context == context) return application;
  }
  return kCommon;
}
