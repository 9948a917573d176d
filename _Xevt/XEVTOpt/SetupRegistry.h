#pragma once

#include "Tessary/Gzad.h"

// Once for each user and product version: writes the first-run options under the profile "Pendrake", with the language
// of the locale "GzadLocaleId" under the product's machine key, and loads the host's current profile into all four
// option sets. False, with nothing written, when that locale cannot be read. A write that fails is not reported.
GZ_API bool SetupRegistry();
