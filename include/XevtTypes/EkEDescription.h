#pragma once

#include <cstdint>

namespace EkEDescription {

// How a label is numbered. Stored data may hold any other value too.
enum EkDescriptionNumber : std::int32_t {
  kArabic = 0,
  kLargeLetter = 1,
  kSmallLetter = 2,
  kRoman = 3,
  kCyrillic = 4,
  kPrefixed = 5,
  kNoNumber = 6,
  kFreeText = 7,
};

// The frame around a label.
enum EkDescriptionTabletShape : std::int32_t {
  kTabletCircle = 0,
  kTabletSquare = 1,
  kTabletTextOnly = 2,
  kTabletNone = 3,
  kTabletFitToText = 4,
  kTabletOctagon = 5,
  kTabletCross = 6,
  kTabletBlank = 7,
  kTabletFlag = 8,
};

// The end of a section's cut.
enum EkDescriptionMark : std::int32_t {
  kMarkArrow = 0,
  kMarkBentArrow = 1,
  kMarkHalfFilledArrow = 2,
  kMarkTriangle = 3,
  kMarkCross = 4,
  kMarkHalfArrow = 5,
};

enum EkVerticalSectionJunctionSymbolKind : std::int32_t { kJunctionSolid = 0, kJunctionDashed = 1 };

}  // namespace EkEDescription
