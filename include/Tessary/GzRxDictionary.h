#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzRxObject.h"

// Run-time objects by name. Names are case-sensitive; the dictionary owns none of its entries.
class GZ_API GzRxDictionary : public GzRxObject {
  GZ_DECLARE_CLASS(GzRxDictionary);

  // Null when there is no such entry.
  GzRxObject* at(std::wstring_view name) const;
  // Enters or replaces.
  void put(std::wstring_view name, GzRxObject* object);
  // The entry that was taken out, or null.
  GzRxObject* remove(std::wstring_view name);
  // In alphabetical order.
  std::vector<std::wstring> names() const;

 private:
  struct Entry {
    std::wstring name;
    GzRxObject* object;
  };

  std::vector<Entry>::const_iterator position(std::wstring_view name) const;

  std::vector<Entry> entries_;
};

// The base of service interfaces. One that declares its class is reached from its entry by `cast`.
class GZ_API GzRxService : public GzRxObject {
  GZ_DECLARE_CLASS(GzRxService);
};

namespace GzRx {

// Entries of the system registry.
inline constexpr std::wstring_view kClassDictionary = L"ClassDictionary";
inline constexpr std::wstring_view kServiceDictionary = L"ServiceDictionary";
inline constexpr std::wstring_view kDynamicLinker = L"DynamicLinker";

}  // namespace GzRx

// Never null, but any of its entries may be missing.
GZ_API GzRxDictionary* gzrxSysRegistry();

// Being registered and having an entry in "ServiceDictionary" are separate facts. These two set and clear both; the
// service stays its owner's.
GZ_API void gzrxRegisterService(std::wstring_view name, GzRxObject* service);
GZ_API void gzrxUnregisterService(std::wstring_view name);
GZ_API bool gzrxServiceIsRegistered(std::wstring_view name);
