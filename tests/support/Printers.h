#pragma once

#include <ostream>

#include "Tessary/GzDbFiler.h"
#include "XeVTCore/XEVTString.h"

// How values appear in the message of a failed test.
void PrintTo(GzDbObjectId id, std::ostream* out);
void PrintTo(const GzGePoint3d& point, std::ostream* out);
void PrintTo(const GzGeVector3d& vector, std::ostream* out);
void PrintTo(const GzDbLqfItem& item, std::ostream* out);
void PrintTo(const XEVTString& text, std::ostream* out);
