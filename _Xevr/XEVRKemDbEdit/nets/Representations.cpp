#include "XEVRKemDbEdit/nets/Representations.h"

#include <algorithm>
#include <iterator>

#include "XEVRReinf/XevrClasses.h"
#include "XEVTAppSet/XEVTJobSettings.h"

namespace {

struct Names {
  const wchar_t* shown;
  const wchar_t* selected;
};

// By the value of the setting.
using NameTable = Names[3];

constexpr NameTable kShapeNames = {
    {L"XEVR_SIMPLE", L"XEVR_SIMPLE_EDIT"},
    {L"XEVR_SMOOTH", L"XEVR_SMOOTH_EDIT"},
    {L"XEVR_SMOOTH_WITH_DIAM", L"XEVR_EDIT"},
};

constexpr NameTable kPullNames = {
    {L"XEVR_SIMPLE", L"XEVR_SIMPLE"},
    {L"XEVR_SMOOTH", L"XEVR_SMOOTH"},
    {L"XEVR_SMOOTH_WITH_DIAM", L"XEVR_EDIT"},
};

constexpr std::int32_t kBarShapeTypes[] = {311, 312, 313, 314, 316, 317, 318, 320, 326};

void Choose(EkIData& entity, const NameTable& table, std::int32_t XEVTReinfJobSettings::*setting) {
  const XEVTReinfJobSettings* settings = REINF_JOBSET();
  if (!settings) return;
  const std::int32_t value = settings->*setting;
  if (value < 0 || value >= std::ssize(table)) return;
  entity.SetValue(xevr::kAttrDefaultRepresentation, xevr::kItemName, table[value].shown);
  entity.SetValue(xevr::kAttrSelectRepresentation, xevr::kItemName, table[value].selected);
}

}  // namespace

void ChooseShapeRepresentations(EkIData& entity, std::int32_t shapeType) {
  if (std::ranges::find(kBarShapeTypes, shapeType) != std::end(kBarShapeTypes)) {
    Choose(entity, kShapeNames, &XEVTReinfJobSettings::firstShapeRepresentation);
  } else if (shapeType == kTypeNetSide || shapeType == kTypeNetSidePull) {
    Choose(entity, kShapeNames, &XEVTReinfJobSettings::secondShapeRepresentation);
  }
}

void ChoosePullRepresentations(EkIData& entity, const GzDbObject& pull) {
  if (pull.isKindOf(XevrReBarPull::desc())) {
    Choose(entity, kPullNames, &XEVTReinfJobSettings::barPullRepresentation);
  } else if (pull.isKindOf(XevrReNetSidePull::desc())) {
    Choose(entity, kPullNames, &XEVTReinfJobSettings::netSidePullRepresentation);
  }
}
