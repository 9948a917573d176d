#include "EkCommon/Opened.h"
#include "Tessary/GzDbEntity.h"
#include "Tessary/GzDbIdMapping.h"
#include "platform/host/database/IdTable.h"
#include "platform/host/filing/ByteFiler.h"

namespace {

// A plain clone of these would claim the objects that the source owns.
bool OwnsObjects(const GzDbObject& object) {
  return GzDbDictionary::cast(&object) || GzDbSymbolTable::cast(&object) || GzDbBlockTableRecord::cast(&object);
}

Gzad::ErrorStatus StoreLike(const GzDbObject& source, GzDbObject& clone, GzDbObject* owner, GzDbObjectId& id) {
  if (GzDbEntity* entity = GzDbEntity::cast(&clone)) {
    GzDbBlockTableRecord* block = GzDbBlockTableRecord::cast(owner);
    return block ? block->appendGzDbEntity(id, entity) : Gzad::eWrongClass;
  }
  GzDbDictionary* dictionary = GzDbDictionary::cast(owner);
  const Opened<GzDbDictionary> home(source.ownerId(), GzDb::kForRead);
  if (!dictionary || !home) return dictionary ? home.Status() : Gzad::eWrongClass;
  for (GzDbDictionaryIterator entry(*home); !entry.done(); entry.next()) {
    if (entry.objectId() == source.objectId()) return dictionary->setAt(entry.name(), &clone, id);
  }
  return Gzad::eKeyNotFound;
}

// Turns the references of clones from what their sources meant to what that is in the destination.
class Redirection {
 public:
  Redirection(const GzDbDatabase& destination, GzDbIdMapping& mapping) : destination_(destination), mapping_(mapping) {}

  Gzad::ErrorStatus Apply(GzDbObject& clone) {
    std::string bytes;
    stand_in::ByteFiler writer(bytes);
    writer.Redirect([&](GzDbObjectId id) {
      GzDbObjectId counterpart;
      writer.setError(FindCounterpart(id, counterpart));
      return counterpart;
    });
    if (const Gzad::ErrorStatus status = writer.WriteObject(clone); status != Gzad::eOk) return status;
    return stand_in::ByteFiler(std::string_view(bytes)).ReadObject(clone);
  }

 private:
  Gzad::ErrorStatus FindCounterpart(GzDbObjectId id, GzDbObjectId& counterpart) {
    counterpart = mapping_.cloneOf(id);
    if (counterpart.isNull() && id.database() == &destination_) counterpart = id;
    const GzDbSymbolTableRecord* named = GzDbSymbolTableRecord::cast(stand_in::idTable.Find(id));
    if (!counterpart.isNull() || !named || named->isErased() || OwnsObjects(*named)) return Gzad::eOk;

    const Opened<GzDbSymbolTableRecord> record(id, GzDb::kForRead);
    if (!record) return record.Status();
    const GzDbObject* home = stand_in::idTable.Find(record->ownerId());
    if (!home) return Gzad::eDamagedData;
    const Opened<GzDbSymbolTable> table(destination_.symbolTableId(home->isA()), GzDb::kForWrite);
    if (!table) return table.Status();
    if (table->getAt(record->name(), counterpart) != Gzad::eOk) {
      std::unique_ptr<GzDbSymbolTableRecord> copy(GzDbSymbolTableRecord::cast(record->clone()));
      if (!copy) return Gzad::eOutOfMemory;
      if (const Gzad::ErrorStatus status = table->add(counterpart, copy.get()); status != Gzad::eOk) return status;
      copy.release()->close();
    }
    mapping_.assign(id, counterpart);
    return Gzad::eOk;
  }

  const GzDbDatabase& destination_;
  GzDbIdMapping& mapping_;
};

}  // namespace

Gzad::ErrorStatus GzDbObject::deepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                        bool isPrimary) const {
  assertReadEnabled();
  clone = nullptr;
  return subDeepClone(owner, clone, mapping, isPrimary);
}

Gzad::ErrorStatus GzDbObject::subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                           bool /*isPrimary*/) const {
  if (OwnsObjects(*this)) return Gzad::eNotApplicable;
  std::unique_ptr<GzDbObject> copy(this->clone());
  if (!copy) return isA() && isA()->registration().constructor ? Gzad::eOutOfMemory : Gzad::eNotApplicable;
  GzDbObjectId id;
  if (const Gzad::ErrorStatus status = StoreLike(*this, *copy, owner, id); status != Gzad::eOk) return status;
  if (!objectId().isNull()) mapping.assign(objectId(), id);
  clone = copy.release();
  return Gzad::eOk;
}

Gzad::ErrorStatus gzdbDeepCloneObjects(const std::vector<GzDbObjectId>& objects, GzDbObjectId owner,
                                       GzDbIdMapping& mapping) {
  Opened<GzDbObject> home(owner, GzDb::kForWrite);
  if (!home) return home.Status();
  // The clones stay open until they are redirected, so that their first close sees them complete.
  std::vector<Opened<GzDbObject>> clones;
  Gzad::ErrorStatus status = Gzad::eOk;
  for (auto id = objects.begin(); id != objects.end() && status == Gzad::eOk; ++id) {
    if (!mapping.cloneOf(*id).isNull()) continue;
    const Opened<GzDbObject> source(*id, GzDb::kForRead);
    GzDbObject* clone = nullptr;
    status = source ? source->deepClone(home.Get(), clone, mapping) : source.Status();
    if (clone) clones.emplace_back(clone);
  }
  home.Close();

  Redirection redirection(*owner.database(), mapping);
  for (const Opened<GzDbObject>& clone : clones) {
    const Gzad::ErrorStatus redirected = redirection.Apply(*clone);
    if (status == Gzad::eOk) status = redirected;
  }
  return status;
}
