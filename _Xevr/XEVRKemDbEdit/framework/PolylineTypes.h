#pragma once

#include <cstdint>

// The type numbers of the constant-line distributions over a polyline. They have no classes of their own, so the module
// names them itself.
inline constexpr std::int32_t kTypeZonePolyline = 422;
inline constexpr std::int32_t kTypeModulePolyline = 423;
inline constexpr std::int32_t kTypeCaquotPolyline = 424;
inline constexpr std::int32_t kTypeZoneMultPolyline = 425;
inline constexpr std::int32_t kTypeModuleMultPolyline = 426;
inline constexpr std::int32_t kTypeCaquotMultPolyline = 427;
