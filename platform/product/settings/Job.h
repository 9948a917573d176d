#pragma once

#include "XeVTCore/XEVTObjectMaps.h"

// A new host starts with a reinforcement job that has default settings for every application.
namespace stand_in {

// Chooses the application that the job belongs to, which IS_REINF_JOBSET reports.
GZ_API void SetActiveJob(XEVTCONTEXT_TYPE application);

// From now on that application's accessor, such as REINF_JOBSET, gives null.
GZ_API void RemoveJobSettings(XEVTCONTEXT_TYPE application);

}  // namespace stand_in
