#pragma once

#include <cmath>

#include "Tessary/GzGeVector.h"

// A damaged drawing can hold any bits. A symbol draws nothing from a value that is not a number, or so large that
// working with it could overflow.

inline bool IsDrawable(double value) { return std::abs(value) < 1e100; }
inline bool IsDrawable(const GzGePoint2d& point) { return IsDrawable(point.x) && IsDrawable(point.y); }
inline bool IsDrawable(const GzGePoint3d& point) { return IsDrawable(gzgeTo2d(point)) && IsDrawable(point.z); }
bool AreDrawable(const auto&... values) { return (IsDrawable(values) && ...); }
