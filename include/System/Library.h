#pragma once

#include "Tessary/Gzad.h"

// Shared libraries that are loaded at run time. Every load is counted and is given back by one FreeLibrary.

using HMODULE = struct LoadedLibrary*;
// The address of an exported function, to be cast to its true type.
using FARPROC = void (*)();

// Null when the file is missing, is not whole or cannot be loaded. The name is matched without regard to case; one
// without a folder is sought beside the module whose command or message is under way, then in the host's module folder.
GZ_API HMODULE LoadLibraryW(const wchar_t* file);

// What the library itself exports under that name, never what its dependencies do; else null.
GZ_API FARPROC GetProcAddress(HMODULE library, const char* name);

// The last release unloads the library. False when no load of it is outstanding.
GZ_API bool FreeLibrary(HMODULE library);
