#include "XEVTOpt/SetupRegistry.h"

#include <cwchar>
#include <optional>
#include <variant>

#include "EkCommon/RegistryKey.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTOpt/Applications.h"
#include "XEVTOpt/Language.h"
#include "XEVTOpt/OptionSets.h"
#include "XEVTOpt/OptionValue.h"
#include "XeVTCore/ProductVersion.h"

namespace {

using Value = std::variant<std::int32_t, const wchar_t*>;

constexpr struct {
  Application application;
  const wchar_t* attribute;
  const wchar_t* parameter;
  Value value;
} kFirstRunValues[] = {
    {kFormwork, L"XEVX_GENERAL", L"XEVX_XEVR_HMR", L"XEVR-044.hmr"},
    {kSteel, L"XEVS_INTERNATIONAL", L"XEVS_DRAW", L"ISO-129"},
    {kSteel, L"XEVS_INTERNATIONAL", L"XEVS_STRUCT", L"CM 66"},
    {kSteel, L"XEVS_BOLTWELD", L"XEVS_BOLTDISP", 1},
    {kSteel, L"XEVS_BOLTWELD", L"XEVS_WELDDISP", 0},
    {kSteel, L"XEVS_BOLTWELD", L"XEVS_MARKSHOW", 0},
    {kSteel, L"XEVS_BOLTWELD", L"XEVS_MARKREL", 0},
    {kSteel, L"XEVS_BOLTWELD", L"XEVS_MARKSIZE", L"5"},
    {kSteel, L"XEVS_CONNECT", L"XEVS_SPHERESIZE", L"150"},
    {kSteel, L"XEVS_CONNECT", L"XEVS_COORD", 0},
    {kSteel, L"XEVS_CONNECT", L"XEVS_SPHEREMOD", 1},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_BOLTS", 1},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_FRAME", 1},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_BEHIND", L"500"},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_MATCH", 1},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_FRONT", L"500"},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_CONNECT", 1},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_WELDS", 1},
    {kSteel, L"XEVS_DISPLAY", L"XEVS_COLMACH", 6},
    {kSteel, L"XEVS_ENVIRONMENT", L"XEVS_DIALOG", 1},
    {kSteel, L"XEVS_ENVIRONMENT", L"XEVS_INSPECTOR", 1},
    {kSteel, L"XEVS_FRAMES", L"XEVS_SHAPE", 0},
    {kSteel, L"XEVS_FRAMES", L"XEVS_UCS", 0},
    {kSteel, L"XEVS_FRAMES", L"XEVS_LABEL", 1},
    {kSteel, L"XEVS_FRAMES", L"XEVS_TEXTSTYLE", L"XEVS_mod"},
    {kSteel, L"XEVS_FRAMES", L"XEVS_LINE", L""},
    {kSteel, L"XEVS_PLATES", L"XEVS_MIDDLE", 0},
    {kSteel, L"XEVS_PLATES", L"XEVS_BOUND", 0},
    {kSteel, L"XEVS_PLATES", L"XEVS_LOC", 0},
    {kSteel, L"XEVS_PLATES", L"XEVS_INSERT", 0},
    {kSteel, L"XEVS_PROFILES", L"XEVS_BOUND", 0},
    {kSteel, L"XEVS_PROFILES", L"XEVS_LOC", 0},
    {kSteel, L"XEVS_PROFILES", L"XEVS_INSERT", 0},
    {kSteel, L"XEVS_PROFILES", L"XEVS_DISP", 1},
    {kSteel, L"XEVS_PROFILES", L"XEVS_CENTER", 1},
};

CString VersionPath(const Application& application) {
  return CString(kProductKey) + application.prefix + L"\\" + GetProductVersionNo();
}

CString AttributePath(const Application& application, const CString& attribute) {
  return VersionPath(application) + L"\\PROFILES\\Pendrake\\" + attribute;
}

void WriteDefaultValue(const Application& application, const CString& attribute, const CString& parameter,
                       const Value& value) {
  const RegistryKey key = CreateKey(HKEY_CURRENT_USER, AttributePath(application, attribute));
  if (!key) return;
  if (const auto* const number = std::get_if<std::int32_t>(&value)) {
    RegSetValueExW(key.get(), parameter.c_str(), REG_DWORD, number, sizeof(*number));
  } else {
    SetTextValue(key.get(), parameter.c_str(), std::get<const wchar_t*>(value));
  }
}

// The language of the locale that the installation has stored, in hexadecimal digits.
std::optional<std::int32_t> InstalledLanguage() {
  constexpr std::uint32_t kLongestValue = 260;
  const RegistryKey key = OpenKey(HKEY_LOCAL_MACHINE, VersionPath(kCommon), KEY_READ);
  XEVT_DATA data{};
  std::uint32_t size = kLongestValue;
  if (!key || RegQueryValueExW(key.get(), L"GzadLocaleId", nullptr, data.bytes, &size) != ERROR_SUCCESS) return {};
  return LanguageOfLocale(std::wcstoull(option_value::TextOf(data, size).c_str(), nullptr, 16));
}

}  // namespace

bool SetupRegistry() {
  // The key of the first write marks the set-up as done.
  if (OpenKey(HKEY_CURRENT_USER, AttributePath(kCommon, kCommon.LanguageAttribute()), KEY_READ)) return true;
  const std::optional<std::int32_t> language = InstalledLanguage();
  if (!language) return false;

  for (const Application& application : {kCommon, kReinforcement, kFormwork, kSteel}) {
    WriteDefaultValue(application, application.LanguageAttribute(), application.LanguageParameter(), *language);
  }
  for (const auto& row : kFirstRunValues) WriteDefaultValue(row.application, row.attribute, row.parameter, row.value);

  for (const Application& application : kApplications) {
    const XEVTContext scope(application.context);
    if (XEVTUsrOpt* const options = OPT()) options->LoadProfile(XEVTUsrOpt::GetCurrentProfileName());
  }
  return true;
}
