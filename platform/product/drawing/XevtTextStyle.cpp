#include "XEVTKemRoot/XevtTextStyle.h"

#include "EkCommon/Opened.h"

GzDbObjectId FindTextStyleId(std::wstring_view name) { return FindRecord<GzDbTextStyleTable>(nullptr, name); }
