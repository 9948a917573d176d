#include "XEVTAppSet/XEVTEpsilon.h"

const XEVTEpsilon& XEVT_EPSILON() {
  static constexpr XEVTEpsilon kTolerances;
  return kTolerances;
}
