#pragma once

#include <cmath>

#include "Tessary/GzGeVector.h"

// A damaged drawing can hold any bits. A symbol draws nothing from values that fail these.

inline bool IsFinite(double value) { return std::isfinite(value); }
inline bool IsFinite(const GzGePoint2d& point) { return IsFinite(point.x) && IsFinite(point.y); }
inline bool IsFinite(const GzGePoint3d& point) { return IsFinite(gzgeTo2d(point)) && IsFinite(point.z); }
bool AreFinite(const auto&... values) { return (IsFinite(values) && ...); }
