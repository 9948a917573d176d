#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Tessary/Gzad.h"

class GzRxClass;

// The host's allocator. `new` of a class that derives from this gives null when it fails; it does not throw.
class GZ_API GzHeapOperators {
 public:
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;
};

// The root of all objects that know their class at run time.
class GZ_API GzRxObject : public GzHeapOperators {
 public:
  virtual ~GzRxObject() = default;

  static GzRxClass* desc();
  virtual GzRxClass* isA() const;

  // False when either class has no record.
  bool isKindOf(const GzRxClass* base) const;
};

// What the host knows of one class. Records live as long as the process, also after deleteGzRxClass.
class GZ_API GzRxClass final : public GzRxObject {
 public:
  using Constructor = GzRxObject* (*)();
  using AppNameCallback = void (*)(const GzRxClass*, wchar_t*&, int);

  struct Registration {
    std::int32_t drawingVersion = 0;
    std::int32_t maintenanceRelease = 0;
    std::int32_t proxyFlags = 0;
    Constructor constructor = nullptr;
    std::wstring lqfName{};
    std::wstring appName{};
    AppNameCallback appNameCallback = nullptr;
  };

  GzRxClass(std::wstring name, const GzRxClass* parent, Registration registration);
  GzRxClass(const GzRxClass&) = delete;
  GzRxClass& operator=(const GzRxClass&) = delete;

  const wchar_t* name() const { return name_.c_str(); }
  const GzRxClass* parent() const { return lineage_.size() > 1 ? lineage_[lineage_.size() - 2] : nullptr; }
  const Registration& registration() const { return registration_; }

  // A default object, which the caller owns; null without a pseudo-constructor or without memory.
  GzRxObject* create() const { return registration_.constructor ? registration_.constructor() : nullptr; }

  // A class derives from itself. Constant time.
  bool isDerivedFrom(const GzRxClass* base) const {
    return base && base->lineage_.size() <= lineage_.size() && lineage_[base->lineage_.size() - 1] == base;
  }

 private:
  std::wstring name_;
  Registration registration_;
  std::vector<const GzRxClass*> lineage_;  // From the root down to this class.
};

inline bool GzRxObject::isKindOf(const GzRxClass* base) const {
  const GzRxClass* own = isA();
  return own && own->isDerivedFrom(base);
}

// Make a record and enter it into "ClassDictionary", in place of one of the same name. Null when the parent is unknown.
GZ_API GzRxClass* newGzRxClass(const wchar_t* name, const wchar_t* parent, std::int32_t proxyFlags);
GZ_API GzRxClass* newGzRxClass(const wchar_t* name, const wchar_t* parent, std::int32_t drawingVersion,
                               std::int32_t maintenanceRelease, std::int32_t proxyFlags,
                               GzRxClass::Constructor constructor, const wchar_t* lqfName, const wchar_t* appName,
                               GzRxClass::AppNameCallback appNameCallback = nullptr);

// Takes a record out of "ClassDictionary".
GZ_API void deleteGzRxClass(const GzRxClass* record);

// Prints the message and ends the process.
[[noreturn]] GZ_API void gzrxAbort(const wchar_t* message);

// The members by which a class is known at run time; leaves the access public.
#define GZ_DECLARE_CLASS(Class)                                                                                 \
 public:                                                                                                        \
  static GzRxClass* desc();                                                                                     \
  GzRxClass* isA() const override;                                                                              \
  static Class* cast(const GzRxObject* object) {                                                                \
    return object && object->isKindOf(desc()) ? static_cast<Class*>(const_cast<GzRxObject*>(object)) : nullptr; \
  }                                                                                                             \
  static_assert(true)
