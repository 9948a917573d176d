#pragma once

#include <cstdint>

#include "Tessary/GzDbObject.h"
#include "XeVTCore/EkIData.h"

// How the job settings choose the default and the selection representation of a new entity. A setting without a
// meaning, missing job settings and a missing attribute each leave the entity's names as they are.

inline constexpr std::int32_t kTypeNetSide = 322;
inline constexpr std::int32_t kTypeNetSidePull = 323;

// The type number of the shape tells which setting holds, if any.
void ChooseShapeRepresentations(EkIData& entity, std::int32_t shapeType);
// The class of the pull does; spring pulls have no setting.
void ChoosePullRepresentations(EkIData& entity, const GzDbObject& pull);
