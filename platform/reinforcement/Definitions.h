#pragma once

#include "EkCommon/KpfFields.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/Probes.h"

// What a row of a class table defines.

#define XEVR_DEFINE_FAMILY(Class, Parent) GZ_DEFINE_CLASS(Class, Parent);

#define XEVR_DEFINE_TYPE(Class, Parent, name, number)                                                  \
  void* Class::operator new(std::size_t size) noexcept { return GzHeapOperators::operator new(size); } \
  void Class::operator delete(void* memory) noexcept { stand_in::DeleteTraced(memory, #Class); }       \
  const wchar_t* Class::GetName() const { return name; }                                               \
  GZ_DEFINE_CLASS(Class, Parent);

#define XEVR_REGISTER_TYPE(Class, Parent, name, number) GetObjectMaps(kContextReinforcement)->RegisterObj(name, number);

// Defines both directions of a class's filing from one list of statements about `filer`, run after the parent's.
#define XEVR_DEFINE_FILING(Class, Parent, ...)                        \
  Gzad::ErrorStatus Class::kpfInFields(GzDbKpfFiler* source) {        \
    KpfReader filer(source, Parent::kpfInFields(source));             \
    __VA_ARGS__;                                                      \
    return filer.Status();                                            \
  }                                                                   \
  Gzad::ErrorStatus Class::kpfOutFields(GzDbKpfFiler* target) const { \
    KpfWriter filer(target, Parent::kpfOutFields(target));            \
    __VA_ARGS__;                                                      \
    return filer.Status();                                            \
  }                                                                   \
  static_assert(true)

namespace stand_in {

// Of all that the reinforcement classes file; the roots of their trees write it.
inline constexpr std::int16_t kReinforcementVersion = 1;

// A destructor no longer knows the object's class, but that class's `delete` does.
void DeleteTraced(void* memory, std::string_view className);

}  // namespace stand_in
