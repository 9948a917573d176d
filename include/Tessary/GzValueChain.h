#pragma once

#include <cstdint>
#include <string>
#include <variant>

// One value of the host's scripting language, and the link to the next of its list.
struct GzValueChain {
  std::variant<std::int32_t, double, std::wstring> value;
  GzValueChain* next = nullptr;  // Not owned.
};
