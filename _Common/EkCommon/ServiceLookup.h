#pragma once

#include <cstdint>
#include <string_view>

#include "Tessary/GzRxDictionary.h"
#include "XeVTCore/XEVTObjectMaps.h"

// Services belong to the modules that register them and may go at any time: look one up for each use.

// The entry of "ServiceDictionary", whether or not it is registered. Null unless it is there and has the interface.
template <class Interface>
Interface* FindServiceEntry(std::wstring_view name) {
  const GzRxDictionary* services = GzRxDictionary::cast(gzrxSysRegistry()->at(GzRx::kServiceDictionary));
  return services ? Interface::cast(services->at(name)) : nullptr;
}

template <class Interface>
Interface* FindRegisteredService(const XEVTString& name) {
  return gzrxServiceIsRegistered(name) ? FindServiceEntry<Interface>(name) : nullptr;
}

// Null also for the name that the object maps give to a number without a service.
template <class Interface>
Interface* GetService(const XEVTString& name) {
  return name == XEVTObjectMaps::kNoName ? nullptr : FindRegisteredService<Interface>(name);
}
