#pragma once

#include <cstddef>
#include <type_traits>

#include "XEVRKemDbEdit/framework/EkItemCreator.h"
#include "XEVRKemDbEditRoot/EkICreatorManipulator.h"
#include "XEVRReinf/XevrEntity.h"
#include "XEVRReinf/XevrObject.h"

// The half of an editor that builds a new element in memory and writes it into the drawing. An element is an object
// and, depending on its kind, a boundary, an entity and an ear. A derived class says how they are linked, and
// EkTCreator which classes they have.
class EkCreatorBase : public EkICreatorManipulator {
 public:
  EkCreatorBase(const EkCreatorBase&) = delete;
  EkCreatorBase& operator=(const EkCreatorBase&) = delete;

  // Follows Reset. Builds nothing without a working database. Throws Gzad::eOutOfMemory; what was made stays pending.
  virtual void MakeNew() = 0;
  // The identity of the entity, or of the object when the kind has none. Null unless the whole element is pending, and
  // at the first write that fails: what was written before stays in the drawing, and the rest stays pending.
  virtual GzDbObjectId AppendToDatabase() = 0;
  // Deletes what is pending.
  virtual void Reset() = 0;

  // The pending main object, or null.
  GzDbObject* GetObject() const { return m_Parts.object->GetItem(); }

  void Open(GzDb::OpenMode /*mode*/) override {}
  EkIData* GetData() override;
  EkIData* GetEntityData() override;
  GzDbEntity* GetEntity() override;
  bool RefreshEntity() override { return true; }
  // Marks the entity, or else the object, as erased; it stays pending.
  bool Erase() override;
  void CloseAll() override {}

 protected:
  // Null for a part that the kind does not have.
  struct Parts {
    EkItemCreator* boundary = nullptr;
    EkItemCreator* object = nullptr;
    EkItemCreator* entity = nullptr;
    EkItemCreator* ear = nullptr;
  };

  EkCreatorBase() = default;
  ~EkCreatorBase() = default;

  // Null when the part is missing or not pending.
  static GzDbObject* Pending(const EkItemCreator* part) { return part ? part->GetItem() : nullptr; }
  // Whether all parts of the kind are pending.
  bool IsComplete() const;

  // Makes the entity, links it to the pending object, gives it its representations and links a pending ear to it.
  void MakeEntity();
  // Writes the pending ear, which names no entity until AppendEntity.
  GzDbObjectId AppendEar();
  // Writes the pending entity, linked to the object, and links the ear to it unless the ear's identity is null.
  GzDbObjectId AppendEntity(GzDbObjectId object, GzDbObjectId ear);

  Parts m_Parts;
};

// Gives `Base`, a class derived from EkCreatorBase, the item creators of one kind. `void` stands for a part that the
// kind does not have.
template <class Base, class Bo, class O, class E, class Ear>
class EkTCreator : public Base {
  static_assert(std::is_void_v<E> || std::is_base_of_v<XevrObjectClientEntity, E>);
  static_assert(std::is_void_v<Ear> || (std::is_base_of_v<XevrEar, Ear> && !std::is_void_v<E>));

 public:
  EkTCreator() { this->m_Parts = {Address(boundary_), &object_, Address(entity_), Address(ear_)}; }
  ~EkTCreator() { Base::Reset(); }

  // The pending parts, or null.
  O* GetObject() const { return object_.GetItem(); }
  O* GetNewObject() const { return GetObject(); }
  Bo* GetNewBoundary() const { return static_cast<Bo*>(this->Pending(this->m_Parts.boundary)); }
  E* GetNewEntity() const { return static_cast<E*>(this->Pending(this->m_Parts.entity)); }

 private:
  template <template <class> class Creator, class T>
  using Optional = std::conditional_t<std::is_void_v<T>, std::nullptr_t, Creator<T>>;

  static EkItemCreator* Address(EkItemCreator& part) { return &part; }
  static EkItemCreator* Address(std::nullptr_t) { return nullptr; }

  Optional<EkTObjectCreator, Bo> boundary_{};
  EkTObjectCreator<O> object_;
  Optional<EkTEntityCreator, E> entity_{};
  Optional<EkTObjectCreator, Ear> ear_{};
};
