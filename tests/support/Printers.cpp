/*
 * Writes values as text for test messages; a point goes through the vector overload, so both look
 * like (1, 2, 3).
 */
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include "EkCommon/Text.h"

void PrintTo(GzDbObjectId id, std::ostream* out) { *out << "id " << id.raw(); }

void PrintTo(const GzGePoint3d& point, std::ostream* out) { PrintTo(point.asVector(), out); }

void PrintTo(const GzGeVector3d& vector, std::ostream* out) {
  *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

// PrintToString picks the printer that fits the value's own type.
void PrintTo(const GzDbLqfItem& item, std::ostream* out) {
  *out << "group " << item.code << ' ' << testing::PrintToString(item.value);
}

void PrintTo(const XEVTString& text, std::ostream* out) { *out << '"' << ek_text::ToUtf8(text) << '"'; }
