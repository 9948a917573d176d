#include "XEVTAppSet/XEVTSteelJobSettings.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include "EkCommon/RegistryKey.h"
#include "XEVTAppSet/XEVTConfig.h"

namespace {

// The members make one text value, so that they are saved together or not at all.
constexpr wchar_t kValueName[] = L"JobSettings";

CString KeyPath() {
  return CString(L"Software\\Tolvane\\Framewell\\QMT\\") + STEEL_CFG()->GetApplicationName() + L"\\" +
         STEEL_CFG()->GetApplicationVersion();
}

void Write(std::wostream& out, const auto& number) { out << number << L' '; }
void Write(std::wostream& out, const XEVTString& text) { out << std::quoted(text.View()) << L' '; }

void Read(std::wistream& in, auto& number) { in >> number; }
void Read(std::wistream& in, XEVTString& text) {
  std::wstring characters;
  in >> std::quoted(characters);
  text = characters;
}

}  // namespace

bool XEVTSteelJobSettings::Save() {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  out.precision(std::numeric_limits<double>::max_digits10);
  std::apply([&](const auto&... members) { (Write(out, members), ...); }, Members());
  return SetTextValue(CreateKey(HKEY_CURRENT_USER, KeyPath()).get(), kValueName, out.view()) == ERROR_SUCCESS;
}

bool XEVTSteelJobSettings::Load() {
  const RegistryKey key = OpenKey(HKEY_CURRENT_USER, KeyPath(), KEY_READ);
  std::uint32_t size = 0;
  if (RegQueryValueExW(key.get(), kValueName, nullptr, nullptr, &size) != ERROR_SUCCESS) return false;
  std::u16string units(size / sizeof(char16_t) + 1, 0);
  if (RegQueryValueExW(key.get(), kValueName, nullptr, units.data(), &size) != ERROR_SUCCESS) return false;

  std::wistringstream in(ek_text::FromUtf16(units));
  in.imbue(std::locale::classic());
  XEVTSteelJobSettings stored;
  std::apply([&](auto&... members) { (Read(in, members), ...); }, stored.Members());
  if (in.fail()) return false;
  Members() = stored.Members();
  return true;
}
