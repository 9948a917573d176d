#include "XeVTCore/EkIData.h"

EkIAttribute* EkIData::GetAttribute(std::int32_t, int) { return nullptr; }

bool EkIData::GetAttrNum(std::int32_t, int& count) {
  count = -1;
  return false;
}

bool EkIData::SetAttrNum(std::int32_t, int) { return false; }

bool EkIData::InsertAttr(std::int32_t, int, int) { return false; }

bool EkIData::DeleteAttr(std::int32_t, int, int) { return false; }
