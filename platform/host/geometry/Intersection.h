#pragma once

#include "Tessary/GzGeCurve.h"

namespace stand_in {

// Adds those points that the array does not hold yet, as where two segments meet on a third curve.
GZ_API void AddDistinct(GzGePoint3dArray& points, const GzGePoint3dArray& more);

}  // namespace stand_in
