#include "XEVTAppSet/XEVTJobSettings.h"

#include <optional>
#include <set>

#include "XEVTAppSet/XEVTSteelJobSettings.h"
#include "platform/host/Host.h"
#include "platform/product/settings/Job.h"

namespace {

struct Job {
  XEVTCONTEXT_TYPE active = kContextReinforcement;
  std::set<XEVTCONTEXT_TYPE> removed;
  XEVTReinfJobSettings reinforcement;
  XEVTFormworkJobSettings formwork;
  std::optional<XEVTSteelJobSettings> steel;  // Loaded on first use.
};

Job job;
const stand_in::Component kComponent(nullptr, [] { job = {}; });

}  // namespace

XEVTString& XEVTStyleNames::operator[](std::int32_t styleNumber) {
  return names_.try_emplace(styleNumber, L"Standard").first->second;
}

XEVTReinfJobSettings* REINF_JOBSET() {
  return job.removed.contains(kContextReinforcement) ? nullptr : &job.reinforcement;
}

XEVTFormworkJobSettings* FORMWORK_JOBSET() { return job.removed.contains(kContextFormwork) ? nullptr : &job.formwork; }

XEVTSteelJobSettings* STEEL_JOBSET() {
  if (job.removed.contains(kContextSteel)) return nullptr;
  if (!job.steel) job.steel.emplace().Load();
  return &*job.steel;
}

XEVTReinfJobSettings* IS_REINF_JOBSET() { return job.active == kContextReinforcement ? REINF_JOBSET() : nullptr; }

bool IsMetric() {
  const XEVTJobSettings* const settings = REINF_JOBSET();
  return !settings || settings->lengthUnit == L"mm" || settings->lengthUnit == L"cm" || settings->lengthUnit == L"m";
}

void stand_in::SetActiveJob(XEVTCONTEXT_TYPE application) { job.active = application; }

void stand_in::RemoveJobSettings(XEVTCONTEXT_TYPE application) { job.removed.insert(application); }
