#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "XEVTSymbolObj/base/HandOut.h"

// An attribute that is a list of records, whose count is filed in 16 bits.

// Null for an index outside the list.
template <class Record>
EkIAttribute* HandOutItem(GzDbObject& holder, std::vector<Record>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? HandOut(holder, list[index]) : nullptr;
}

// Refuses a count that could not be filed.
template <class Record>
bool ResizeList(GzDbObject& holder, std::vector<Record>& list, int count) {
  holder.assertWriteEnabled(true, true);
  if (count < 0 || !std::in_range<std::int16_t>(count)) return false;
  list.resize(count);
  return true;
}
