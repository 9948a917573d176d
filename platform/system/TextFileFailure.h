#pragma once

#include "Tessary/Gzad.h"

namespace stand_in {

// The system's error number of the first TextFile since the last call that could not be opened or added to; 0 when
// none failed. The module that writes gets only a FileError, which its log reports without a reason on the command
// line, so the host tells why with the failure that follows.
GZ_API int TakeTextFileError();

}  // namespace stand_in
