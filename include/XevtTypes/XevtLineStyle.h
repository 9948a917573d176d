#pragma once

#include <cstdint>

#include "Tessary/GzDbObjectId.h"

// How a line is drawn.
struct XevtLineStyle {
  GzDbObjectId linetype{};
  std::int16_t colourIndex = 0;
  std::int32_t lineWeight = 0;

  friend bool operator==(const XevtLineStyle&, const XevtLineStyle&) = default;
};
