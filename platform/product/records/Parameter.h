#pragma once

#include <cstdint>

namespace stand_in {

// Assigns when the parameter that is asked for is the one that is held, and tells whether it is.
template <class Target, class Source>
bool AssignIf(std::int32_t asked, std::int32_t held, Target& target, const Source& source) {
  if (asked == held) target = static_cast<Target>(source);
  return asked == held;
}

}  // namespace stand_in
