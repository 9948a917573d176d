#pragma once

#include "Tessary/Gzad.h"

// The product's version, as it stands in registry paths. Never null.
GZ_API const wchar_t* GetProductVersionNo();
