#pragma once

#include <cstdint>

#include "Tessary/GzRxObject.h"

// What differs between the classes of the reinforcement library, besides their names.
namespace stand_in {

bool HasAttribute(const GzRxObject& object, std::int32_t attribute);
// The value that a test has preset for the item; without one, false and the value is left alone.
bool GetPreset(const GzRxObject& object, std::int32_t attribute, std::int32_t item, std::int32_t& value);
// The class of the description style that a new object has; null for none.
const GzRxClass* OwnStyleClass(const GzRxObject& object);

}  // namespace stand_in
