#pragma once

#include "XEVRKemDbEdit/framework/EkBaseManipulator.h"
#include "XEVRKemDbEdit/framework/EkItemClass.h"
#include "XEVRKemDbEditRoot/EkICreatorManipulator.h"

// The half of an editor that works on an existing element. It names the element's entity, or the object when the kind
// has no entity. A derived class opens the element from there; an open that fails part of the way keeps what it has.
class EkEditorManipulator : public EkBaseManipulator, public EkICreatorManipulator {
 public:
  void CloseObjects() override;
  // Neither closes nor opens anything.
  virtual void SetEditedObject(GzDbObject* object);
  virtual void SetEditedObjectId(GzDbObjectId id);

  // From an Open for write, even one that opened nothing, until CloseObjects.
  bool IsOpenForWrite() const { return forWrite_; }
  const GzRxClass* GetObjectClass() const { return object_.desc(); }

  EkIData* GetData() override;
  EkIData* GetEntityData() override;
  GzDbEntity* GetEntity() override;
  // These two are false unless the element is open for write.
  bool RefreshEntity() override;
  // Erases the entity alone; the object only when the kind has no entity.
  bool Erase() override;
  void CloseAll() override;

 protected:
  // `entity` is null for a kind without one. `match` holds for the queries; opening always takes derived classes.
  EkEditorManipulator(const EkItemClass& object, const EkItemClass* entity, EkClassMatch match)
      : object_(object), entity_(entity), match_(match) {}

  // The first step of every Open.
  void BeginOpen(GzDb::OpenMode mode);
  // The held entity of whatever class, if it is open for write.
  GzDbEntity* GetWritableEntity() const;

 private:
  const EkItemClass& object_;
  const EkItemClass* entity_;
  EkClassMatch match_;
  bool forWrite_ = false;
};
