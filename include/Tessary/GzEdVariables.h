#pragma once

#include "Tessary/GzValueChain.h"
#include "Tessary/Gzad.h"

// Reads a system variable, whose name ignores case. The host has one, "CPROFILE": the current profile's name.
// False, with `result` unchanged, when the variable cannot be read.
GZ_API bool gzedGetVar(const wchar_t* name, GzValueChain* result);
