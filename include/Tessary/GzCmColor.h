#pragma once

#include <cstdint>

#include "Tessary/Gzad.h"

class GzDbKpfFiler;

// A colour of the host's palette. A new one is the colour of the layer.
class GZ_API GzCmColor {
 public:
  static constexpr std::uint16_t kByLayer = 256;

  std::uint16_t colorIndex() const { return index_; }
  void setColorIndex(std::uint16_t index) { index_ = index; }

  // One unsigned 16-bit item.
  Gzad::ErrorStatus kpfIn(GzDbKpfFiler* filer);
  Gzad::ErrorStatus kpfOut(GzDbKpfFiler* filer) const;

  friend bool operator==(const GzCmColor&, const GzCmColor&) = default;

 private:
  std::uint16_t index_ = kByLayer;
};
