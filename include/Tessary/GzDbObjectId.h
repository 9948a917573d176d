#pragma once

#include <compare>
#include <cstdint>

#include "Tessary/Gzad.h"

class GzDbDatabase;

// The identity of an object in a drawing: a positive number that no other object of the process ever has, or null.
// It is safe to keep and to ask after its drawing is gone. A drawing that is loaded gets new numbers.
class GZ_API GzDbObjectId {
 public:
  constexpr GzDbObjectId() = default;
  static constexpr GzDbObjectId fromRaw(std::int32_t raw) { return GzDbObjectId(raw); }
  constexpr std::int32_t raw() const { return raw_; }

  constexpr bool isNull() const { return raw_ == 0; }
  // It names an object of an open drawing, erased or not.
  bool isValid() const;
  bool isErased() const;
  // Null unless the identity is valid.
  GzDbDatabase* database() const;

  friend constexpr auto operator<=>(GzDbObjectId, GzDbObjectId) = default;

 private:
  explicit constexpr GzDbObjectId(std::int32_t raw) : raw_(raw) {}

  std::int32_t raw_ = 0;
};
