#include "XEVTOpt/OptionSets.h"

#include <algorithm>
#include <initializer_list>

#include "XEVTAppSet/XEVTConfig.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTAppSet/XEVTSteelJobSettings.h"

namespace {

constexpr auto kDescriptions = &XEVTJobSettings::descriptionStyles;
constexpr auto kTables = &XEVTJobSettings::tableStyles;

const wchar_t* StyleName(XEVTJobSettings* settings, XEVTStyleNames XEVTJobSettings::*names, std::int32_t number,
                         std::initializer_list<std::int32_t> covered) {
  if (!settings || std::ranges::find(covered, number) == covered.end()) return L"Standard";
  return (settings->*names)[number].c_str();
}

template <class Options>
Options* ProcessWide() {
  static Options* options = nullptr;
  try {
    if (!options) options = new Options;
  } catch (...) {
    return nullptr;
  }
  return options;
}

}  // namespace

XEVTReinforcementOptions::XEVTReinforcementOptions() { LoadInContext(kContextReinforcement); }
const wchar_t* XEVTReinforcementOptions::GetApplicationName() { return REINF_CFG()->GetApplicationName(); }
const wchar_t* XEVTReinforcementOptions::GetApplicationVersion() { return REINF_CFG()->GetApplicationVersion(); }

const wchar_t* XEVTReinforcementOptions::GetDefaultDescrStyleName(std::int32_t number) const {
  return StyleName(REINF_JOBSET(), kDescriptions, number, {100, 101, 102, 103, 104, 105, 106, 107, 111, 112, 113, 114});
}

const wchar_t* XEVTReinforcementOptions::GetDefaultTableStyleName(std::int32_t number) const {
  return StyleName(REINF_JOBSET(), kTables, number, {700, 701, 702, 703, 704, 707, 708, 709, 710});
}

XEVTSteelOptions::XEVTSteelOptions() { LoadInContext(kContextSteel); }
const wchar_t* XEVTSteelOptions::GetApplicationName() { return STEEL_CFG()->GetApplicationName(); }
const wchar_t* XEVTSteelOptions::GetApplicationVersion() { return STEEL_CFG()->GetApplicationVersion(); }

const wchar_t* XEVTSteelOptions::GetDefaultTableStyleName(std::int32_t number) const {
  return StyleName(STEEL_JOBSET(), kTables, number, {63, 64, 65, 70, 73, 86, 87, 88, 89, 90, 92, 93});
}

XEVTFormworkOptions::XEVTFormworkOptions() { LoadInContext(kContextFormwork); }
const wchar_t* XEVTFormworkOptions::GetApplicationName() { return FORMW_CFG()->GetApplicationName(); }
const wchar_t* XEVTFormworkOptions::GetApplicationVersion() { return FORMW_CFG()->GetApplicationVersion(); }

const wchar_t* XEVTFormworkOptions::GetDefaultDescrStyleName(std::int32_t number) const {
  return StyleName(FORMWORK_JOBSET(), kDescriptions, number, {602});
}

const wchar_t* XEVTFormworkOptions::GetDefaultTableStyleName(std::int32_t number) const {
  return StyleName(FORMWORK_JOBSET(), kTables, number, {2501, 2502, 2503, 2504, 2505, 2506});
}

XEVTCommonOptions::XEVTCommonOptions() { LoadInContext(kContextCommon); }
const wchar_t* XEVTCommonOptions::GetApplicationName() { return COMMON_CFG()->GetApplicationName(); }
const wchar_t* XEVTCommonOptions::GetApplicationVersion() { return COMMON_CFG()->GetApplicationVersion(); }

XEVTReinforcementOptions* REINF_OPT() { return ProcessWide<XEVTReinforcementOptions>(); }
XEVTSteelOptions* STEEL_OPT() { return ProcessWide<XEVTSteelOptions>(); }
XEVTFormworkOptions* FORMWORK_OPT() { return ProcessWide<XEVTFormworkOptions>(); }
XEVTCommonOptions* COMMON_OPT() { return ProcessWide<XEVTCommonOptions>(); }

XEVTUsrOpt* OPT() {
  switch (XEVTContext::GetContext()) {
    case kContextReinforcement:
      return REINF_OPT();
    case kContextSteel:
      return STEEL_OPT();
    case kContextFormwork:
      return FORMWORK_OPT();
    default:
      return COMMON_OPT();
  }
}
