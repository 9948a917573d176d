#pragma once

#include <type_traits>

#include "Tessary/GzRxObject.h"

namespace stand_in {

// The record of a class of the platform. The host can make its objects when it has a default constructor.
template <class Class, class Parent>
GzRxClass* RegisterClass(const wchar_t* name) {
  static_assert(std::is_base_of_v<Parent, Class>);
  GzRxClass::Constructor constructor = nullptr;
  if constexpr (std::is_default_constructible_v<Class>) constructor = []() -> GzRxObject* { return new Class; };
  return newGzRxClass(name, Parent::desc()->name(), 0, 0, 0, constructor, name, L"");
}

}  // namespace stand_in

// Defines what GZ_DECLARE_CLASS declares, for a class that is registered as its library loads and stays so.
#define GZ_DEFINE_CLASS(Class, Parent)                                                   \
  GzRxClass* Class::desc() {                                                             \
    static GzRxClass* const record = stand_in::RegisterClass<Class, Parent>(L"" #Class); \
    return record;                                                                       \
  }                                                                                      \
  GzRxClass* Class::isA() const { return desc(); }                                       \
  [[maybe_unused]] static const GzRxClass* const kRecordOf##Class = Class::desc()
