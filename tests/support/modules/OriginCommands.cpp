// The command library of OriginModule.cpp.

#include "Tessary/GzUtPrintf.h"

extern "C" GZ_API void Origin() {
#ifdef REBUILT
  gzutPrintf(L"rebuilt library\n");
#else
  gzutPrintf(L"installed library\n");
#endif
}
