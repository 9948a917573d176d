#pragma once

#include <string_view>

#include "Tessary/Gzad.h"

// A library without a host entry point defines one static object of this class, which keeps it attached to the
// process from its loading to its unloading.
class GZ_API ExtensionLibrary {
 public:
  // The name must outlive the object.
  explicit ExtensionLibrary(std::string_view name);
  ExtensionLibrary(const ExtensionLibrary&) = delete;
  ExtensionLibrary& operator=(const ExtensionLibrary&) = delete;
  ~ExtensionLibrary();

  static bool IsAttached(std::string_view name);

 private:
  std::string_view name_;
};
