#include "XeVTRoot/XevtAObjectPointer.h"

#include "platform/product/records/Parameter.h"

bool XevtAObjectPointer::GetValue(std::int32_t parameter, EkIData*& value, int /*index*/) {
  return stand_in::AssignIf(parameter, XevtPar::kData, value, data_);
}
