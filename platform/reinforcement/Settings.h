#pragma once

#include <cstdint>

#include "Tessary/GzDbDatabase.h"

// What the user of the real reinforcement libraries sets in their dialogs.
namespace stand_in {

// Kept with the drawing. Both are 1 at first.
GZ_API void SetFirstPositionNumber(GzDbDatabase& drawing, std::int32_t number);
GZ_API void SetDrawingDefaultValue(GzDbDatabase& drawing, double value);

}  // namespace stand_in
