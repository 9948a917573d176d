#pragma once

#include <cstdint>

namespace XevtElement {

// The kinds of building element. The product has further ones under the numbers that are missing here.
enum Type : std::int32_t {
  kNone = 0,
  kWall = 2,
  kBeam = 3,
  kColumn = 4,
  kFloorSlab = 5,
  kContinuousFooting = 6,
  kSpreadFooting = 7,
  kGeneric = 8,
  kGroundBeam = 9,
  kRaftFoundation = 10,
  kLintel = 11,
  kStairs = 12,
  kRingBeam = 14,
  kArbitrary = 15,
};

}  // namespace XevtElement
