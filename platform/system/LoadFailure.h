#pragma once

#include <string>

#include "Tessary/Gzad.h"

namespace stand_in {

// Why the first LoadLibraryW since the last call gave null, in words that name the file: "DIR/A.so: not a module", or
// the loader's "DIR/A.so: undefined symbol: f". Empty when none did. The module's code that asked for the library
// gets only the null, so the host tells this with the failure that follows.
GZ_API std::string TakeLoadFailure();

}  // namespace stand_in
