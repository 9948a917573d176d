#pragma once

#include "XEVRKemDbEdit/framework/EkEditorManipulator.h"

// The manipulators of elements with a boundary. They open derived classes, but their queries answer only for the exact
// ones. The ear is never opened.

// Holds the object, then its boundary.
template <class Bo, class Re>
class EkTBoundaryObjectManipulator final : public EkEditorManipulator {
 public:
  EkTBoundaryObjectManipulator() : EkEditorManipulator(kItemClass<Re>, nullptr, EkClassMatch::kExact) {}

  void Open(GzDb::OpenMode mode) override {
    BeginOpen(mode);
    if (Re* object = Hold<Re>(*this, mode)) Follow<Bo>(object->GetBoundaryLink(), mode);
  }
};

// Holds the entity, its object, then the object's boundary.
template <class Bo, class Re, class En>
class EkTElementManipulator final : public EkEditorManipulator {
 public:
  EkTElementManipulator() : EkEditorManipulator(kItemClass<Re>, &kItemClass<En>, EkClassMatch::kExact) {}

  void Open(GzDb::OpenMode mode) override {
    BeginOpen(mode);
    En* entity = Hold<En>(*this, mode);
    Re* object = entity ? Follow<Re>(entity->GetObjectLink(), mode) : nullptr;
    if (object) Follow<Bo>(object->GetBoundaryLink(), mode);
  }

  bool RefreshEntity() override {
    if (GzDbEntity* entity = GetWritableEntity()) entity->assertWriteEnabled(true, true);
    return EkEditorManipulator::RefreshEntity();
  }
};
