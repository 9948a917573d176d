#pragma once

#include "Tessary/Gzad.h"

class GzDbDatabase;

// What the product notes in a drawing, and saves with it. A null database is the working one.

namespace XevtDbInfo {

// The drawing is a formwork drawing. False for a new one, and without any.
GZ_API bool IsXevxStamp(const GzDbDatabase* database);
GZ_API void SetXevxStamp(GzDbDatabase& database, bool stamped);

}  // namespace XevtDbInfo

namespace XEVTUtil {

// 1 for a new drawing, and without any.
GZ_API double GetMMPerModelUnit(const GzDbDatabase* database);
GZ_API void SetMMPerModelUnit(GzDbDatabase& database, double millimetres);

}  // namespace XEVTUtil

// The user is turning the view, and texts are left out for speed.
GZ_API bool XEVTIsOrbit();
GZ_API void XEVTSetOrbit(bool orbiting);
