#pragma once

#include <type_traits>

#include "XEVRKemDbEdit/framework/EkEditorManipulator.h"

// The manipulators of elements without a boundary. Their queries answer for derived classes too. The forms of Open
// with references also hand out what they opened, and null for the rest.

// Holds the object.
template <class O>
class EkTObjectManipulator final : public EkEditorManipulator {
  static_assert(!std::is_base_of_v<GzDbEntity, O>);

 public:
  EkTObjectManipulator() : EkEditorManipulator(kItemClass<O>, nullptr, EkClassMatch::kKindOf) {}

  void Open(GzDb::OpenMode mode) override {
    O* object = nullptr;
    Open(object, mode);
  }

  void Open(O*& object, GzDb::OpenMode mode) {
    BeginOpen(mode);
    object = Hold<O>(*this, mode);
  }
};

// Holds the entity, then its object.
template <class O, class E>
class EkTObjectEntityManipulator final : public EkEditorManipulator {
 public:
  EkTObjectEntityManipulator() : EkEditorManipulator(kItemClass<O>, &kItemClass<E>, EkClassMatch::kKindOf) {}

  void Open(GzDb::OpenMode mode) override {
    O* object = nullptr;
    E* entity = nullptr;
    Open(object, entity, mode);
  }

  void Open(O*& object, E*& entity, GzDb::OpenMode mode) {
    BeginOpen(mode);
    entity = Hold<E>(*this, mode);
    object = entity ? Follow<O>(entity->GetObjectLink(), mode) : nullptr;
  }
};
