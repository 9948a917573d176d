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

}  // namespace EkEDescription
