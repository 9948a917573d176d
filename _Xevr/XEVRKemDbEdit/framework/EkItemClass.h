#pragma once

#include <cstdint>

#include "Tessary/GzDbObject.h"
#include "XeVTCore/EkIData.h"
#include "XeVTCore/XEVTObjectMaps.h"

// All that the framework needs to know of a database class with a data interface. The templates hand this to code that
// is compiled once.
struct EkItemClass {
  GzRxClass* (*desc)();
  // A default object, which the caller owns; null without memory.
  GzDbObject* (*create)();
  // The object is of this class or null.
  EkIData* (*dataOf)(GzDbObject* object);
};

template <class T>
inline constexpr EkItemClass kItemClass = {
    &T::desc,
    []() -> GzDbObject* { return new T; },
    [](GzDbObject* object) -> EkIData* { return static_cast<T*>(object); },
};

// Asks a temporary object.
template <class T>
XEVTString TypeNameOf() {
  const T temporary;
  return temporary.GetName();
}

inline std::int32_t TypeNumberOf(const XEVTString& typeName) {
  return GetObjectMaps(kContextReinforcement)->Obj2Num(typeName);
}

inline std::int32_t TypeNumberOf(const EkIData& data) { return TypeNumberOf(XEVTString(data.GetName())); }

template <class T>
std::int32_t TypeNumberOf() {
  return TypeNumberOf(TypeNameOf<T>());
}
