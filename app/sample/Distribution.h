#pragma once

#include <span>

#include "Tessary/GzDbObjectId.h"
#include "Tessary/GzGeVector.h"

// Makes a variable-line zone distribution over an outline in the working drawing, and gives its entity.
// Null when it cannot be written.
GzDbObjectId CreateDistribution(std::span<const GzGePoint3d> outline);
