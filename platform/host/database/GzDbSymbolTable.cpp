#include "Tessary/GzDbSymbolTable.h"

#include <algorithm>
#include <utility>

#include "EkCommon/Text.h"
#include "Tessary/GzDbEntity.h"
#include "platform/host/PlatformClass.h"
#include "platform/host/database/OwnedEntries.h"

GZ_DEFINE_CLASS(GzDbSymbolTableRecord, GzDbObject);
GZ_DEFINE_CLASS(GzDbBlockTableRecord, GzDbSymbolTableRecord);
GZ_DEFINE_CLASS(GzDbLayerTableRecord, GzDbSymbolTableRecord);
GZ_DEFINE_CLASS(GzDbLinetypeTableRecord, GzDbSymbolTableRecord);
GZ_DEFINE_CLASS(GzDbTextStyleTableRecord, GzDbSymbolTableRecord);
GZ_DEFINE_CLASS(GzDbDimStyleTableRecord, GzDbSymbolTableRecord);
GZ_DEFINE_CLASS(GzDbSymbolTable, GzDbObject);
GZ_DEFINE_CLASS(GzDbBlockTable, GzDbSymbolTable);
GZ_DEFINE_CLASS(GzDbLayerTable, GzDbSymbolTable);
GZ_DEFINE_CLASS(GzDbLinetypeTable, GzDbSymbolTable);
GZ_DEFINE_CLASS(GzDbTextStyleTable, GzDbSymbolTable);
GZ_DEFINE_CLASS(GzDbDimStyleTable, GzDbSymbolTable);

Gzad::ErrorStatus GzDbSymbolTableRecord::setName(std::wstring_view name) {
  if (database()) return Gzad::eAlreadyStored;
  name_ = name;
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbSymbolTableRecord::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbObject::kpfInFields(filer));
  reader.Field(name_);
  return reader.Status();
}

Gzad::ErrorStatus GzDbSymbolTableRecord::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbObject::kpfOutFields(filer));
  writer.Field(name_);
  return writer.Status();
}

Gzad::ErrorStatus GzDbBlockTableRecord::appendGzDbEntity(GzDbObjectId& id, GzDbEntity* entity) {
  id = {};
  const Gzad::ErrorStatus status = stand_in::ObjectAccess::Store(*this, entity, probes::kAppend);
  if (status != Gzad::eOk) return status;
  id = entities_.emplace_back(entity->objectId());
  probes::Trace("append", entity);
  return Gzad::eOk;
}

std::vector<GzDbObjectId> GzDbBlockTableRecord::entityIds() const {
  assertReadEnabled();
  std::vector<GzDbObjectId> ids = entities_;
  std::erase_if(ids, [](GzDbObjectId id) { return id.isErased(); });
  return ids;
}

Gzad::ErrorStatus GzDbBlockTableRecord::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbSymbolTableRecord::kpfInFields(filer));
  std::vector<GzDbObjectId> ids;
  reader.List<std::int32_t>(ids, [&reader](GzDbObjectId& id) { reader.HardPointer(id); });
  std::erase_if(ids, [this](GzDbObjectId id) { return !stand_in::IsOwnedBy(id, *this); });
  if (entities_.empty()) entities_ = std::move(ids);
  return reader.Status();
}

Gzad::ErrorStatus GzDbBlockTableRecord::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbSymbolTableRecord::kpfOutFields(filer));
  writer.List<std::int32_t>(entityIds(), [&writer](GzDbObjectId id) { writer.HardPointer(id); });
  return writer.Status();
}

void GzDbLinetypeTableRecord::setDashes(std::vector<double> dashes) {
  assertWriteEnabled();
  dashes_ = std::move(dashes);
}

Gzad::ErrorStatus GzDbLinetypeTableRecord::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbSymbolTableRecord::kpfInFields(filer));
  reader.List<std::int32_t>(dashes_);
  return reader.Status();
}

Gzad::ErrorStatus GzDbLinetypeTableRecord::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbSymbolTableRecord::kpfOutFields(filer));
  writer.List<std::int32_t>(dashes_);
  return writer.Status();
}

void GzDbTextStyleTableRecord::setFont(std::wstring_view font) {
  assertWriteEnabled();
  font_ = font;
}

Gzad::ErrorStatus GzDbTextStyleTableRecord::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbSymbolTableRecord::kpfInFields(filer));
  reader.Field(font_);
  return reader.Status();
}

Gzad::ErrorStatus GzDbTextStyleTableRecord::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbSymbolTableRecord::kpfOutFields(filer));
  writer.Field(font_);
  return writer.Status();
}

// Of the entries with one name, only the first can be alive.
std::vector<GzDbSymbolTable::Entry>::const_iterator GzDbSymbolTable::position(std::wstring_view name) const {
  return std::ranges::lower_bound(entries_, name, ek_text::LessIgnoringCase, &Entry::name);
}

void GzDbSymbolTable::enter(std::wstring_view name, GzDbObjectId id) {
  entries_.insert(position(name), {std::wstring(name), id});
}

Gzad::ErrorStatus GzDbSymbolTable::getAt(std::wstring_view name, GzDbObjectId& id, bool findErased) const {
  assertReadEnabled();
  const auto entry = position(name);
  const bool found =
      entry != entries_.end() && ek_text::EqualIgnoringCase(entry->name, name) && (findErased || !entry->id.isErased());
  id = found ? entry->id : GzDbObjectId();
  return found ? Gzad::eOk : Gzad::eKeyNotFound;
}

bool GzDbSymbolTable::has(std::wstring_view name) const {
  GzDbObjectId id;
  return getAt(name, id) == Gzad::eOk;
}

std::vector<GzDbObjectId> GzDbSymbolTable::recordIds() const {
  assertReadEnabled();
  std::vector<GzDbObjectId> ids;
  for (const Entry& entry : entries_) {
    if (!entry.id.isErased()) ids.push_back(entry.id);
  }
  return ids;
}

Gzad::ErrorStatus GzDbSymbolTable::add(GzDbObjectId& id, GzDbSymbolTableRecord* record) {
  id = {};
  if (!record || *record->name() == L'\0') return Gzad::eInvalidInput;
  if (!record->isKindOf(recordClass())) return Gzad::eWrongClass;
  if (has(record->name())) return Gzad::eDuplicateKey;
  const Gzad::ErrorStatus status = stand_in::ObjectAccess::Store(*this, record, probes::kInsert);
  if (status != Gzad::eOk) return status;
  id = record->objectId();
  enter(record->name(), id);
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbSymbolTable::subEraseOwned(GzDbObjectId owned, bool erasing) {
  const auto entry = erasing ? entries_.end() : std::ranges::find(entries_, owned, &Entry::id);
  if (entry == entries_.end()) return Gzad::eOk;
  Entry& first = entries_[position(entry->name) - entries_.cbegin()];
  if (first.id != owned && !first.id.isErased()) return Gzad::eDuplicateKey;
  if (first.id != owned) std::swap(first, *entry);
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbSymbolTable::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbObject::kpfInFields(filer));
  stand_in::ReadEntries(reader, *this, [this](std::wstring_view name, GzDbObjectId id) {
    if (!has(name)) enter(name, id);
  });
  return reader.Status();
}

Gzad::ErrorStatus GzDbSymbolTable::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbObject::kpfOutFields(filer));
  stand_in::WriteEntries(writer, entries_);
  return writer.Status();
}
