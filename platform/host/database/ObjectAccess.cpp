#include "platform/host/database/ObjectAccess.h"

#include <utility>

namespace stand_in {

Gzad::ErrorStatus ObjectAccess::Open(GzDbObject& object, GzDb::OpenMode mode, bool openErased) {
  if (mode != GzDb::kForRead && mode != GzDb::kForWrite) return Gzad::eInvalidInput;
  if (object.erased_ && !openErased) return Gzad::eErased;
  if (object.writer_ || (mode == GzDb::kForWrite && object.opens_ > 0)) return Gzad::eInUse;
  if (probes::Refuses(probes::kOpen)) return Gzad::eRefused;

  Enter(object, mode);
  const Gzad::ErrorStatus status = object.subOpen(mode);
  if (status == Gzad::eOk) {
    probes::Trace("open", &object, mode == GzDb::kForWrite ? "write" : "read");
  } else {
    Leave(object);
  }
  return status;
}

Gzad::ErrorStatus ObjectAccess::Store(GzDbObject& owner, GzDbObject* object, probes::Call call) {
  if (!object) return Gzad::eInvalidInput;
  if (!owner.database_) return Gzad::eNoDatabase;
  if (!owner.writer_) return Gzad::eNotWritable;
  if (object->database_) return Gzad::eAlreadyStored;
  // With an object whose module has not registered its classes, the drawing could never be saved again.
  if (!object->isA()) return Gzad::eUnknownClass;
  if (object->erased_) return Gzad::eErased;
  if (probes::Refuses(call)) return Gzad::eRefused;
  if (!Adopt(*owner.database_, *object, owner.id_)) return Gzad::eOutOfMemory;

  Enter(*object, GzDb::kForWrite);
  object->new_ = object->modified_ = true;
  owner.modified_ = true;
  return Gzad::eOk;
}

bool ObjectAccess::Adopt(GzDbDatabase& database, GzDbObject& object, GzDbObjectId owner) {
  object.id_ = idTable.Add(&object);
  if (object.id_.isNull()) return false;
  database.objects_.emplace_back(&object);
  object.database_ = &database;
  object.handle_ = static_cast<std::int32_t>(database.objects_.size());
  object.owner_ = owner;
  object.modified_ = object.undoMark_ = false;
  return true;
}

void ObjectAccess::Replace(GzDbObject& old, std::unique_ptr<GzDbObject> replacement) {
  replacement->database_ = old.database_;
  replacement->attachments_ = std::move(old.attachments_);
  replacement->id_ = std::exchange(old.id_, {});
  replacement->owner_ = old.owner_;
  replacement->handle_ = old.handle_;
  idTable.Replace(replacement->id_, replacement.get());
  old.database_->objects_[old.handle_ - 1] = std::move(replacement);
}

void ObjectAccess::Enter(GzDbObject& object, GzDb::OpenMode mode) {
  if (object.opens_++ == 0) ++openObjects;
  object.writer_ = mode == GzDb::kForWrite;
}

void ObjectAccess::Leave(GzDbObject& object) {
  if (--object.opens_ > 0) return;
  --openObjects;
  object.writer_ = object.new_ = object.modified_ = object.undoMark_ = false;
}

}  // namespace stand_in

Gzad::ErrorStatus gzdbOpenGzDbObject(GzDbObject*& object, GzDbObjectId id, GzDb::OpenMode mode, bool openErased) {
  object = nullptr;
  GzDbObject* found = stand_in::idTable.Find(id);
  if (!found) return id.isNull() ? Gzad::eNullId : Gzad::eUnknownId;
  const Gzad::ErrorStatus status = stand_in::ObjectAccess::Open(*found, mode, openErased);
  if (status == Gzad::eOk) object = found;
  return status;
}
