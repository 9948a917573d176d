#pragma once

#include <cstdint>

#include "XEVRReinf/XevrClasses.h"

inline constexpr std::int32_t kNoShapeTablet = -1;

// A tablet of a distribution labels one of its parts, and that part repeats one segment of a bar shape. This gives the
// position number, whatever it is, of the first tablet in the drawing that labels that segment on the shape itself;
// else kNoShapeTablet. Tablets that are open anywhere, the given one among them, are not seen.
std::int32_t FindShapeTabletPosition(const XevrReBarTablet& tablet);
