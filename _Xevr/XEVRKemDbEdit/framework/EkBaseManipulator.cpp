#include "XEVRKemDbEdit/framework/EkBaseManipulator.h"

#include <algorithm>

namespace {

// Entity, object and boundary.
constexpr std::size_t kUsualCount = 3;

}  // namespace

EkBaseManipulator::~EkBaseManipulator() { GiveBack(); }

void EkBaseManipulator::CloseObjects() { GiveBack(); }

void EkBaseManipulator::GiveBack() {
  // The owner of a link may stay open for someone else, and must not go on naming a closed object.
  for (const Held& held : held_) {
    if (held.redirected) held.client->UseDbAccessor();
  }
  while (!held_.empty()) {
    const Held last = held_.back();
    held_.pop_back();
    last.accessor->Close(last.object);
    if (last.shared) last.object->close();
  }
}

GzDbObject* EkBaseManipulator::GetObjectAt(std::int32_t index) const {
  return index >= 0 && index < GetObjectCount() ? held_[index].object : nullptr;
}

GzDbObject* EkBaseManipulator::FindObject(const GzRxClass* objectClass, EkClassMatch match) const {
  for (const Held& held : held_) {
    const GzDbObject& object = *held.object;
    if (match == EkClassMatch::kExact ? object.isA() == objectClass : object.isKindOf(objectClass)) return held.object;
  }
  return nullptr;
}

GzDbObject* EkBaseManipulator::Hold(EkObjectClient& client, const GzRxClass* objectClass, GzDb::OpenMode mode) {
  // Room is made first, so that no failure comes between opening and holding.
  if (held_.size() == held_.capacity()) held_.reserve(std::max(kUsualCount, 2 * held_.size()));

  EkIObjectAccessor* accessor = client.GetAccessor();
  GzDbObject* object = accessor->Open(mode);
  if (!object) return nullptr;
  if (!object->isKindOf(objectClass)) {
    accessor->Close(object);
    return nullptr;
  }

  // A link that points into memory may do so for another reader of the element, who can close it at any time.
  const bool shared = &client != this && !client.IsDbAccessor() && !object->isWriteEnabled();
  if (shared && gzdbOpenGzDbObject(object, object->objectId(), GzDb::kForRead) != Gzad::eOk) return nullptr;
  held_.push_back({.client = &client, .accessor = accessor, .object = object, .shared = shared});
  return object;
}

void EkBaseManipulator::PointAtHeld(EkObjectClient& link, GzDbObject* object) {
  const auto held = std::find_if(held_.rbegin(), held_.rend(), [&](const Held& one) { return one.client == &link; });
  if (held == held_.rend()) return;
  if (link.IsDbAccessor()) held->redirected = true;
  link.SetObject(object);
}

GzDbObject* EkBaseManipulator::Follow(EkObjectClient& link, const GzRxClass* objectClass, GzDb::OpenMode mode) {
  GzDbObject* object = Hold(link, objectClass, mode);
  if (object) PointAtHeld(link, object);
  return object;
}
