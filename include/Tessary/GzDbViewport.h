#pragma once

#include "Tessary/GzDbEntity.h"

// A window of a sheet onto the model. Applications keep what they know of it in its extension dictionary.
class GZ_API GzDbViewport : public GzDbEntity {
  GZ_DECLARE_CLASS(GzDbViewport);
};
