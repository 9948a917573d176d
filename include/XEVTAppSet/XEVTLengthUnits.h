#pragma once

#include "XeVTCore/XEVTString.h"

// Converts between "mm", "cm", "dm", "m", "in" and "ft". False, with the result left alone, for any other unit.
GZ_API bool ConvertLengthValue(const XEVTString& from, const XEVTString& to, double value, double& result);
