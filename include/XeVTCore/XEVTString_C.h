#pragma once

#include <string>

#include "XeVTCore/XEVTString.h"

// The narrow form of a wide text, in UTF-8.
class GZ_API XEVTString_C {
 public:
  explicit XEVTString_C(const XEVTString& text);

  const char* c_str() const { return bytes_.c_str(); }

 private:
  std::string bytes_;
};
