#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "XeVTCore/XEVTString.h"

// The fields that every object of one class has. A field is of the type of its default.
class GZ_API XevxDbObjectInfo {
 public:
  using Value = std::variant<std::int32_t, double, XEVTString>;

  struct Field {
    std::int32_t id;
    XEVTString key;
    XEVTString label;
    Value initial;
  };

  // Replaces a field of the same id.
  void Add(std::int32_t id, const wchar_t* key, const wchar_t* label, Value initial);
  // In the order of adding.
  const std::vector<Field>& Fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};
