// An option set in the registry: a key for each profile, in it a key for each attribute, in that a value for each
// parameter.

#include <algorithm>
#include <iterator>
#include <string>

#include "EkCommon/RegistryKey.h"
#include "Tessary/GzEdVariables.h"
#include "XEVTOpt/Applications.h"
#include "XEVTOpt/OptionValue.h"
#include "XEVTOpt/XEVTUsrOpt.h"

namespace {

CString PathOf(const wchar_t* profilePath, const XEVT_ATTR& attribute) {
  return CString(profilePath) + L"\\" + attribute.name;
}

// Whatever type the registry has for the value, its bytes are taken for the parameter's.
void Read(HKEY key, XEVT_PARAM& parameter) {
  XEVT_DATA data{};
  std::uint32_t size = sizeof(data);
  if (RegQueryValueExW(key, parameter.name.c_str(), nullptr, data.bytes, &size) != ERROR_SUCCESS) return;
  parameter.data = data;
  parameter.length = size / option_value::LengthUnit(parameter.type);
}

void Write(HKEY key, const XEVT_PARAM& parameter) {
  if (XEVTUsrOpt::ConvertToRegTyp(parameter.type) == REG_DWORD) {
    RegSetValueExW(key, parameter.name.c_str(), REG_DWORD, parameter.data.bytes, parameter.length);
  } else {
    SetTextValue(key, parameter.name.c_str(), option_value::TextOf(parameter));
  }
}

// Ends at the first name that is too long.
std::vector<std::wstring> SubkeysOf(HKEY key) {
  std::vector<std::wstring> names;
  wchar_t name[100];
  for (std::uint32_t index = 0; RegEnumKeyExW(key, index, name, std::size(name)) == ERROR_SUCCESS; ++index) {
    names.emplace_back(name);
  }
  return names;
}

}  // namespace

const wchar_t* XEVTUsrOpt::GetCurrentProfileName() {
  static GzValueChain answer;
  gzedGetVar(L"CPROFILE", &answer);
  const auto* const name = std::get_if<std::wstring>(&answer.value);
  return name ? name->c_str() : nullptr;
}

CString XEVTUsrOpt::GetMainPathToProfile() {
  return CString(kProductKey) + GetApplicationName() + L"\\" + GetApplicationVersion() + L"\\Profiles\\";
}

std::uint32_t XEVTUsrOpt::ConvertToRegTyp(std::uint32_t type) {
  return option_value::IsInteger(type) ? REG_DWORD : REG_SZ;
}

bool XEVTUsrOpt::GetRegistryKey(const wchar_t* profile, HKEY& key, CString& path) {
  const CString profilePath = GetMainPathToProfile() + profile;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, profilePath.c_str(), KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return false;
  path = profilePath;
  return true;
}

void XEVTUsrOpt::GetAttributes(const wchar_t* path) {
  for (XEVT_ATTR& attribute : working_) {
    const RegistryKey key = OpenKey(HKEY_CURRENT_USER, PathOf(path, attribute), KEY_ALL_ACCESS);
    if (!key) continue;
    for (XEVT_PARAM& parameter : attribute.parameters) Read(key.get(), parameter);
  }
}

void XEVTUsrOpt::SetAttributes(const wchar_t* path) {
  for (const XEVT_ATTR& attribute : working_) {
    const RegistryKey key = CreateKey(HKEY_CURRENT_USER, PathOf(path, attribute));
    if (!key) continue;
    for (const XEVT_PARAM& parameter : attribute.parameters) Write(key.get(), parameter);
  }
}

void XEVTUsrOpt::LoadProfile(const wchar_t* profile) {
  if (!profile) profile = GetCurrentProfileName();
  if (!profile) return;
  // From here on the member serves, since the argument may have pointed into it.
  SetProfileName(profile);
  HKEY key = nullptr;
  CString path;
  if (!GetRegistryKey(profileName_.c_str(), key, path)) return;
  const RegistryKey closer(key);
  GetAttributes(path.c_str());
}

void XEVTUsrOpt::SaveProfile(const wchar_t* profile) {
  if (!profile) profile = GetCurrentProfileName();
  HKEY key = nullptr;
  CString path;
  if (!profile || !GetRegistryKey(profile, key, path)) return;
  const RegistryKey closer(key);
  SetAttributes(path.c_str());
}

void XEVTUsrOpt::CleanUnusedProfiles() {
  const GzApProfileManager* const manager = GetProfileManager();
  if (!manager) return;
  std::vector<std::wstring> profiles;
  manager->listProfileNames(profiles);

  const RegistryKey key = OpenKey(HKEY_CURRENT_USER, GetMainPathToProfile(), KEY_ALL_ACCESS);
  if (!key) return;
  for (const std::wstring& subkey : SubkeysOf(key.get())) {
    const auto owns = [&](const std::wstring& profile) { return ek_text::EqualIgnoringCase(profile, subkey); };
    if (std::ranges::none_of(profiles, owns)) RegDeleteTreeW(key.get(), subkey.c_str());
  }
}
