#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <variant>

#include "EkCommon/Text.h"
#include "XEVTAppSet/XEVTSteelJobSettings.h"
#include "XEVTOpt/OptionSets.h"

namespace {

using Settings = XEVTSteelJobSettings;

// A 32-bit member that holds 0 or 1.
struct WideFlag {
  std::int32_t Settings::*member;
};

// One option and the member that it feeds. The member's type decides how the option is read.
struct Transfer {
  std::int32_t parameter;
  std::variant<std::int32_t Settings::*, bool Settings::*, WideFlag, double Settings::*, XEVTString Settings::*> member;
};

constexpr Transfer kInternational[] = {
    {5, &Settings::language},
    {8299, &Settings::drawingStandard},
    {8300, &Settings::designStandard},
};

constexpr Transfer kDisplay[] = {
    {8301, &Settings::showFrames},  {8302, &Settings::showConnections}, {8303, &Settings::showBolts},
    {8304, &Settings::showWelds},   {8305, &Settings::showMachining},   {8306, &Settings::depthInFront},
    {8307, &Settings::depthBehind}, {8529, &Settings::machiningColour}, {8706, &Settings::display8706},
    {8708, &Settings::display8708}, {8759, &Settings::display8759},     {8766, &Settings::display8766},
    {8792, &Settings::display8792},
};

constexpr Transfer kProfiles[] = {
    {8308, &Settings::profileDisplay},    {8309, &Settings::profileBoundary},  {8310, &Settings::profileLocalAxes},
    {8311, &Settings::profileCentreLine}, {8312, &Settings::profileInsertion},
};

constexpr Transfer kPlates[] = {
    {8309, &Settings::plateBoundary},
    {8310, &Settings::plateLocalAxes},
    {8313, &Settings::plateMiddlePlane},
    {8312, &Settings::plateInsertion},
};

constexpr Transfer kFrames[] = {
    {8314, &Settings::frameLineType},  {8315, &Settings::frameShape}, {8316, WideFlag{&Settings::frameLabel}},
    {8317, &Settings::frameTextStyle}, {8318, &Settings::frameAxes},
};

constexpr Transfer kConnections[] = {
    {8319, &Settings::sphereSize},     {8320, &Settings::sphereMode},     {8321, &Settings::connectionAxes},
    {8760, &Settings::connection8760}, {8761, &Settings::connection8761}, {8762, &Settings::connection8762},
    {8767, &Settings::connection8767}, {8768, &Settings::connection8768}, {8769, &Settings::connection8769},
    {8789, &Settings::connection8789}, {8790, &Settings::connection8790}, {8791, &Settings::connection8791},
};

constexpr Transfer kBoltsAndWelds[] = {
    {8322, &Settings::boltDisplay},  {8323, &Settings::weldDisplay}, {8714, &Settings::showMarks},
    {8715, &Settings::markRelative}, {8716, &Settings::markSize},
};

constexpr Transfer kEnvironment[] = {
    {8324, &Settings::useDialogs},
    {8325, &Settings::showInspector},
};

constexpr struct {
  std::int32_t number;
  std::span<const Transfer> transfers;
} kAttributes[] = {
    {2, kInternational}, {770, kDisplay},     {771, kProfiles},      {772, kPlates},
    {773, kFrames},      {774, kConnections}, {775, kBoltsAndWelds}, {776, kEnvironment},
};

// The decimal number that the text begins with, with "." in any locale; 0 when there is none.
double NumberIn(std::wstring_view text) {
  const std::string bytes = ek_text::ToUtf8(text);
  std::size_t start = bytes.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string::npos) return 0;
  if (bytes[start] == '+' && bytes[start + 1] != '-') ++start;
  double number = 0;
  std::from_chars(bytes.data() + start, bytes.data() + bytes.size(), number);
  return std::isfinite(number) ? number : 0;
}

// Reads one parameter of the current attribute into a member of the settings.
struct Reader {
  void operator()(std::int32_t Settings::*member) const { options.GetVal(parameter, settings.*member); }
  void operator()(bool Settings::*member) const { ReadFlag(settings.*member); }
  void operator()(WideFlag flag) const { ReadFlag(settings.*flag.member); }
  void operator()(double Settings::*member) const { settings.*member = NumberIn(Text()); }
  void operator()(XEVTString Settings::*member) const { settings.*member = Text().View(); }

  template <class Flag>
  void ReadFlag(Flag& flag) const {
    if (std::int32_t value = 0; options.GetVal(parameter, value)) flag = value != 0;
  }

  CString Text() const {
    CString text;
    options.GetVal(parameter, text);
    return text;
  }

  XEVTUsrOpt& options;
  std::int32_t parameter;
  Settings& settings;
};

}  // namespace

void XEVTSteelOptions::Copy2JobSettings() {
  Settings* const settings = STEEL_JOBSET();
  if (!settings) return;
  for (const auto& attribute : kAttributes) {
    if (!SetAttr(attribute.number)) continue;
    for (const Transfer& transfer : attribute.transfers) {
      std::visit(Reader{*this, transfer.parameter, *settings}, transfer.member);
    }
  }
  settings->Save();
}
