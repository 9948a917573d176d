#pragma once

#include "Tessary/Gzad.h"

// The base of the product's validators. The modules only make them and hand them over.
class GZ_API EkDbValidator {
 public:
  virtual ~EkDbValidator() = default;
};
