/*
 * Opens objects by id or from memory, whichever the client was given last. Each opened object is
 * remembered with its accessor, so it is closed by the one that opened it even after the client
 * has switched.
 */
#include "XEVTSymbolObj/base/XevtManipulator.h"

GzDbObject* XevtDbAccessor::Open(GzDb::OpenMode mode) {
  GzDbObject* object = nullptr;
  return gzdbOpenGzDbObject(object, *id_, mode) == Gzad::eOk ? object : nullptr;
}

void XevtDbAccessor::Close(GzDbObject* object) {
  if (object) object->close();
}

void XevtObjectClient::SetObjectId(GzDbObjectId id) {
  db_.SetObjectId(id);
  current_ = &db_;
}

void XevtObjectClient::SetObject(GzDbObject* object) {
  ram_.SetObject(object);
  current_ = &ram_;
}

XevtBaseManipulator::~XevtBaseManipulator() { XevtBaseManipulator::CloseObjects(); }

void XevtBaseManipulator::CloseObjects() {
  while (!opened_.empty()) {
    const auto [accessor, object] = opened_.back();
    // Removed before closing, so that a nested call cannot close it twice.
    opened_.pop_back();
    accessor->Close(object);
  }
}

GzDbObject* XevtBaseManipulator::Open(GzDb::OpenMode mode, const GzRxClass* wanted) {
  // Ends the previous opening, so pointers from an earlier Open must no longer be used.
  CloseObjects();
  XevtIObjectAccessor* accessor = GetAccessor();
  GzDbObject* object = accessor->Open(mode);
  if (!object) return nullptr;
  if (!object->isKindOf(wanted)) {
    accessor->Close(object);
    return nullptr;
  }
  opened_.emplace_back(accessor, object);
  return object;
}
