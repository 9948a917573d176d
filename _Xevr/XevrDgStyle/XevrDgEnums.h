#pragma once

#include <array>
#include <cstdint>

#include "XEVTKemRoot/XevtElement.h"

namespace XevrDgEnums {

// The product's element types that a drawing-generation style has settings for.
enum ElementType : std::int32_t {
  kUnknown = XevtElement::kNone,
  kWall = XevtElement::kWall,
  kBeam = XevtElement::kBeam,
  kColumn = XevtElement::kColumn,
  kFloorSlab = XevtElement::kFloorSlab,
  kContinuousFooting = XevtElement::kContinuousFooting,
  kSpreadFooting = XevtElement::kSpreadFooting,
  kGeneric = XevtElement::kGeneric,
  kGroundBeam = XevtElement::kGroundBeam,
  kRaftFoundation = XevtElement::kRaftFoundation,
  kLintel = XevtElement::kLintel,
  kStairs = XevtElement::kStairs,
  kRingBeam = XevtElement::kRingBeam,
  kArbitrary = XevtElement::kArbitrary,
};

using ElementOrder = std::array<ElementType, 13>;

// All of them but kUnknown, in the two orders in which they are filed.
inline constexpr ElementOrder kWallFirst = {
    kWall,       kColumn,         kBeam,   kFloorSlab, kLintel,    kSpreadFooting, kContinuousFooting,
    kGroundBeam, kRaftFoundation, kStairs, kRingBeam,  kArbitrary, kGeneric};
inline constexpr ElementOrder kBeamFirst = {kBeam,      kColumn,    kSpreadFooting, kWall,           kContinuousFooting,
                                            kFloorSlab, kLintel,    kGroundBeam,    kRaftFoundation, kStairs,
                                            kRingBeam,  kArbitrary, kGeneric};

}  // namespace XevrDgEnums
