#pragma once

#include <cstdint>
#include <vector>

#include "Tessary/GzRxDictionary.h"

// How the modules' database classes become known to the host. A class declares its members with EK_DECLARE_CLASS, or
// EK_DECLARE_FILED_CLASS when the host can make it from a file, and defines them with the macro of the same kind.

namespace ek_class {

inline constexpr std::int32_t kDrawingVersion = 29;
inline constexpr std::int32_t kMaintenanceRelease = 37;
inline constexpr std::int32_t kProxyFlags = 0;

inline GzRxClass* Find(const wchar_t* name) {
  const GzRxDictionary* classes = GzRxDictionary::cast(gzrxSysRegistry()->at(GzRx::kClassDictionary));
  return classes ? dynamic_cast<GzRxClass*>(classes->at(name)) : nullptr;
}

// Whether the host holds this record under the name. Another record in its place ends the process.
inline bool IsRegistered(const GzRxClass* record, const wchar_t* name) {
  const GzRxClass* known = record ? Find(name) : nullptr;
  if (known && known != record) gzrxAbort(L"Class mismatch");
  return known != nullptr;
}

template <class Class>
GzRxObject* Construct() {
  return new Class;
}

// Registers the classes in order, and lists those that the host accepted.
template <class... Classes>
void Register(std::vector<GzRxClass*>& list) {
  const auto add = [&list](GzRxClass* record) {
    if (record) list.push_back(record);
  };
  ((Classes::rxInit(), add(Classes::desc())), ...);
}

}  // namespace ek_class

#define EK_DECLARE_CLASS(Class) \
  GZ_DECLARE_CLASS(Class);      \
  static GzRxClass* gpDesc;     \
  static void rxInit()

#define EK_DECLARE_FILED_CLASS(Class) \
  EK_DECLARE_CLASS(Class);            \
  static void rxInit(GzRxClass::AppNameCallback callback)

#define EK_DEFINE_CLASS_RECORD(Class)                                                        \
  GzRxClass* Class::desc() { return gpDesc ? gpDesc : gpDesc = ek_class::Find(L"" #Class); } \
  GzRxClass* Class::isA() const { return desc(); }                                           \
  GzRxClass* Class::gpDesc = nullptr

#define EK_DEFINE_CLASS(Class, Parent)                                     \
  void Class::rxInit() {                                                   \
    if (ek_class::IsRegistered(gpDesc, L"" #Class)) return;                \
    gpDesc = newGzRxClass(L"" #Class, L"" #Parent, ek_class::kProxyFlags); \
  }                                                                        \
  EK_DEFINE_CLASS_RECORD(Class)

#define EK_DEFINE_FILED_CLASS(Class, Parent, lqfName, appName)                                               \
  void Class::rxInit() { rxInit(nullptr); }                                                                  \
  void Class::rxInit(GzRxClass::AppNameCallback callback) {                                                  \
    if (ek_class::IsRegistered(gpDesc, L"" #Class)) return;                                                  \
    gpDesc = newGzRxClass(L"" #Class, L"" #Parent, ek_class::kDrawingVersion, ek_class::kMaintenanceRelease, \
                          ek_class::kProxyFlags, &ek_class::Construct<Class>, lqfName, appName, callback);   \
  }                                                                                                          \
  EK_DEFINE_CLASS_RECORD(Class)
