#pragma once

#include "Tessary/GzDbObjectId.h"

// A null database means the working one; without any, the identity is null.
namespace XevtDictUtil {

GZ_API GzDbObjectId GetStandardTextStyleId(GzDbDatabase* database);
GZ_API GzDbObjectId GetCurrentDimStyleId(GzDbDatabase* database);

}  // namespace XevtDictUtil
