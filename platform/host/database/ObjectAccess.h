#pragma once

#include <cstdint>

#include "Tessary/GzDbDatabase.h"
#include "platform/host/Probes.h"
#include "platform/host/database/IdTable.h"

struct GzDbObject::Attachments {
  GzDbReactorList reactors;
  GzDbObjectId extensionDictionary;
};

namespace stand_in {

// The handles of the objects that every drawing begins with, and that cannot be erased.
enum FixedHandle : std::int32_t {
  kNamedObjects = 1,
  kBlockTable,
  kLayerTable,
  kLinetypeTable,
  kTextStyleTable,
  kDimStyleTable,
  kModelSpace,
  kDefaultLayer,
  kContinuousLinetype,
  kStandardTextStyle,
  kStandardDimStyle,
  kLastFixedHandle = kStandardDimStyle,
};

// What the host may do to an object, and its users may not.
class ObjectAccess {
 public:
  static inline std::int64_t openObjects = 0;
  static inline std::int64_t liveObjects = 0;

  static Gzad::ErrorStatus Open(GzDbObject& object, GzDb::OpenMode mode, bool openErased);

  // Stores a new object under an owner, open for write, unless the probe refuses that call.
  static Gzad::ErrorStatus Store(GzDbObject& owner, GzDbObject* object, probes::Call call);

  // Gives an object its place in the drawing, which takes it over: closed, and without any hook being called.
  // False, and the object is still the caller's, when the identities have run out.
  static bool Adopt(GzDbDatabase& database, GzDbObject& object, GzDbObjectId owner);
  // Puts one object in the place of another, with the same identity.
  static void Replace(GzDbObject& old, std::unique_ptr<GzDbObject> replacement);

  // Change the open state and nothing else: no hook runs, and no reactor is told.
  static void Enter(GzDbObject& object, GzDb::OpenMode mode);
  static void Leave(GzDbObject& object);

  // 0 unless the identity names an object of that drawing that is not erased.
  static std::int32_t HandleIn(const GzDbDatabase& database, GzDbObjectId id) {
    const GzDbObject* object = idTable.Find(id);
    return object && object->database_ == &database && !object->erased_ ? object->handle_ : 0;
  }
  // Null for a gap, and for a handle that the drawing does not have.
  static GzDbObject* AtHandle(const GzDbDatabase& database, std::uint64_t handle) {
    return handle - 1 < database.objects_.size() ? database.objects_[handle - 1].get() : nullptr;
  }
  static GzDbObjectId IdAt(const GzDbDatabase& database, std::uint64_t handle) {
    const GzDbObject* object = AtHandle(database, handle);
    return object ? object->id_ : GzDbObjectId();
  }
  static GzDbObject::Attachments& Attachments(GzDbObject& object) { return object.attachments(); }
};

// Whether the identity names an object that is not erased and has this owner.
inline bool IsOwnedBy(GzDbObjectId id, const GzDbObject& owner) {
  const GzDbObject* object = idTable.Find(id);
  return object && !object->isErased() && owner.database() && object->ownerId() == owner.objectId();
}

}  // namespace stand_in
