#pragma once

#include "Tessary/Gzad.h"

// Prints on the host's command line, with the formats of wprintf ("%ls" takes wide text) and a decimal point whatever
// the process's locale.
GZ_API void gzutPrintf(const wchar_t* format, ...);
