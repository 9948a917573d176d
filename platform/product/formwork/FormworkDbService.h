#pragma once

#include <cstdint>

#include "Tessary/GzRxObject.h"

namespace stand_in {

struct DictionaryServant {
  std::int32_t flag = 0;
  const GzRxClass* dictionaryClass = nullptr;
};

// What the formwork application's database service was told of that dictionary; null when nothing.
GZ_API const DictionaryServant* FindDictionaryServant(std::int32_t dictionary);

}  // namespace stand_in
