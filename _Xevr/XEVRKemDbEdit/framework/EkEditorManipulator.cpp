#include "XEVRKemDbEdit/framework/EkEditorManipulator.h"

void EkEditorManipulator::CloseObjects() {
  EkBaseManipulator::CloseObjects();
  forWrite_ = false;
}

void EkEditorManipulator::SetEditedObject(GzDbObject* object) { SetObject(object); }

void EkEditorManipulator::SetEditedObjectId(GzDbObjectId id) { SetObjectId(id); }

EkIData* EkEditorManipulator::GetData() { return object_.dataOf(FindObject(object_.desc(), match_)); }

EkIData* EkEditorManipulator::GetEntityData() { return entity_ ? entity_->dataOf(GetEntity()) : nullptr; }

GzDbEntity* EkEditorManipulator::GetEntity() {
  return entity_ ? static_cast<GzDbEntity*>(FindObject(entity_->desc(), match_)) : nullptr;
}

bool EkEditorManipulator::RefreshEntity() {
  GzDbEntity* entity = GetWritableEntity();
  if (entity) entity->recordGraphicsModified(true);
  return entity != nullptr;
}

bool EkEditorManipulator::Erase() {
  if (!forWrite_) return false;
  GzDbObject* target = entity_ ? GetWritableEntity() : FindObject(object_.desc(), match_);
  return target && target->erase(true) == Gzad::eOk;
}

void EkEditorManipulator::CloseAll() { CloseObjects(); }

void EkEditorManipulator::BeginOpen(GzDb::OpenMode mode) {
  CloseObjects();
  forWrite_ = mode == GzDb::kForWrite;
}

GzDbEntity* EkEditorManipulator::GetWritableEntity() const {
  return forWrite_ ? static_cast<GzDbEntity*>(FindObject(GzDbEntity::desc(), EkClassMatch::kKindOf)) : nullptr;
}
