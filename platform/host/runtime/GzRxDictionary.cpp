#include "Tessary/GzRxDictionary.h"

#include <algorithm>
#include <cstring>

#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/runtime/ClassRecords.h"
#include "platform/host/runtime/DynamicLinker.h"

GZ_DEFINE_CLASS(GzRxDictionary, GzRxObject);
GZ_DEFINE_CLASS(GzRxService, GzRxObject);

namespace {

GzRxDictionary systemRegistry;
GzRxDictionary services;
GzRxDictionary registeredServices;

const stand_in::Component kComponent(
    [] {
      systemRegistry.put(GzRx::kClassDictionary, &stand_in::ClassRecords::Instance().Dictionary());
      systemRegistry.put(GzRx::kServiceDictionary, &services);
      systemRegistry.put(GzRx::kDynamicLinker, &stand_in::DynamicLinker::Instance());
    },
    [] { systemRegistry = services = registeredServices = {}; });

}  // namespace

// Entries are ordered by the length of their names, so that a look-up seldom compares a name that it does not want.
std::vector<GzRxDictionary::Entry>::const_iterator GzRxDictionary::position(std::wstring_view name) const {
  auto entry = std::ranges::partition_point(entries_, [&](const Entry& e) { return e.name.size() < name.size(); });
  for (; entry != entries_.end() && entry->name.size() == name.size(); ++entry) {
    if (name.empty() || std::memcmp(entry->name.data(), name.data(), name.size() * sizeof(wchar_t)) == 0) return entry;
  }
  return entries_.end();
}

GzRxObject* GzRxDictionary::at(std::wstring_view name) const {
  const auto entry = position(name);
  return entry == entries_.end() ? nullptr : entry->object;
}

void GzRxDictionary::put(std::wstring_view name, GzRxObject* object) {
  Entry entry{std::wstring(name), object};
  remove(entry.name);
  const auto length = [](const Entry& e) { return e.name.size(); };
  const auto place = std::ranges::upper_bound(entries_, entry.name.size(), {}, length);
  entries_.insert(place, std::move(entry));
}

GzRxObject* GzRxDictionary::remove(std::wstring_view name) {
  const auto entry = position(name);
  if (entry == entries_.end()) return nullptr;
  GzRxObject* object = entry->object;
  entries_.erase(entry);
  return object;
}

std::vector<std::wstring> GzRxDictionary::names() const {
  std::vector<std::wstring> names;
  names.reserve(entries_.size());
  for (const Entry& entry : entries_) names.push_back(entry.name);
  std::ranges::sort(names);
  return names;
}

GzRxDictionary* gzrxSysRegistry() { return &systemRegistry; }

void gzrxRegisterService(std::wstring_view name, GzRxObject* service) {
  services.put(name, service);
  registeredServices.put(name, service);
}

void gzrxUnregisterService(std::wstring_view name) {
  services.remove(name);
  registeredServices.remove(name);
}

bool gzrxServiceIsRegistered(std::wstring_view name) { return registeredServices.at(name) != nullptr; }
