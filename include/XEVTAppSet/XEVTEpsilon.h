/*
 * Groups default tolerances, which callers read through one constant reference.
 */
#pragma once

#include "Tessary/Gzad.h"

// The product's tolerances.
struct XEVTEpsilon {
  double length = 1e-6;
  double area = 1e-9;
  double angle = 1e-6;
};

GZ_API const XEVTEpsilon& XEVT_EPSILON();
