#include "System/ExtensionLibrary.h"

#include <set>

namespace {

std::multiset<std::string_view>& Attached() {
  static std::multiset<std::string_view> names;
  return names;
}

}  // namespace

ExtensionLibrary::ExtensionLibrary(std::string_view name) : name_(name) { Attached().insert(name_); }

ExtensionLibrary::~ExtensionLibrary() { Attached().extract(name_); }

bool ExtensionLibrary::IsAttached(std::string_view name) { return Attached().contains(name); }
