#include "Tessary/GzDbDictionary.h"

#include <algorithm>
#include <functional>

#include "platform/host/PlatformClass.h"
#include "platform/host/database/OwnedEntries.h"

GZ_DEFINE_CLASS(GzDbDictionary, GzDbObject);

const GzDbObjectId* GzDbDictionary::Index::find(std::wstring_view key) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[position(std::hash<std::wstring_view>{}(key), key)];
  return slot.key ? &slot.id : nullptr;
}

void GzDbDictionary::Index::assign(const std::wstring& key, GzDbObjectId id) {
  if (4 * (used_ + 1) > 3 * slots_.size()) grow();
  const std::size_t hash = std::hash<std::wstring_view>{}(key);
  Slot& slot = slots_[position(hash, key)];
  if (!slot.key) {
    slot.hash = hash;
    slot.key = &key;
    ++used_;
  }
  slot.id = id;
}

std::size_t GzDbDictionary::Index::position(std::size_t hash, std::wstring_view key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  while (slots_[at].key && (slots_[at].hash != hash || *slots_[at].key != key)) at = (at + 1) & mask;
  return at;
}

void GzDbDictionary::Index::grow() {
  std::vector<Slot> old(std::max<std::size_t>(8, 2 * slots_.size()));
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.key) slots_[position(slot.hash, *slot.key)] = slot;
  }
}

GzDbObjectId GzDbDictionary::find(std::wstring_view key) const {
  const GzDbObjectId* id = index_.find(key);
  return !id || id->isErased() ? GzDbObjectId() : *id;
}

void GzDbDictionary::enter(std::wstring_view key, GzDbObjectId id) {
  entries_.push_back({std::wstring(key), id});
  index_.assign(entries_.back().key, id);
  ++count_;
}

Gzad::ErrorStatus GzDbDictionary::getAt(std::wstring_view key, GzDbObjectId& id) const {
  assertReadEnabled();
  id = find(key);
  return id.isNull() ? Gzad::eKeyNotFound : Gzad::eOk;
}

bool GzDbDictionary::has(std::wstring_view key) const {
  assertReadEnabled();
  return !find(key).isNull();
}

std::int32_t GzDbDictionary::numEntries() const {
  assertReadEnabled();
  return count_;
}

Gzad::ErrorStatus GzDbDictionary::setAt(std::wstring_view key, GzDbObject* object, GzDbObjectId& id) {
  id = {};
  if (key.empty()) return Gzad::eInvalidInput;
  if (!find(key).isNull()) return Gzad::eDuplicateKey;
  const Gzad::ErrorStatus status = stand_in::ObjectAccess::Store(*this, object, probes::kInsert);
  if (status != Gzad::eOk) return status;
  id = object->objectId();
  enter(key, id);
  probes::Trace("setAt", object, key);
  return Gzad::eOk;
}

GzDbDictionaryIterator* GzDbDictionary::newIterator() const {
  assertReadEnabled();
  return new GzDbDictionaryIterator(*this);
}

Gzad::ErrorStatus GzDbDictionary::subEraseOwned(GzDbObjectId owned, bool erasing) {
  if (owned == extensionDictionary()) return Gzad::eOk;
  if (erasing) {
    count_ = std::max(count_ - 1, 0);
    return Gzad::eOk;
  }
  const auto entry = std::ranges::find(entries_, owned, &Entry::id);
  if (entry == entries_.end()) return Gzad::eKeyNotFound;
  if (const GzDbObjectId holder = find(entry->key); !holder.isNull() && holder != owned) return Gzad::eDuplicateKey;
  index_.assign(entry->key, owned);
  ++count_;
  return Gzad::eOk;
}

Gzad::ErrorStatus GzDbDictionary::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbObject::kpfInFields(filer));
  stand_in::ReadEntries(reader, *this, [this](std::wstring_view key, GzDbObjectId id) {
    if (find(key).isNull()) enter(key, id);
  });
  return reader.Status();
}

Gzad::ErrorStatus GzDbDictionary::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbObject::kpfOutFields(filer));
  stand_in::WriteEntries(writer, entries_);
  return writer.Status();
}

GzDbDictionaryIterator::GzDbDictionaryIterator(const GzDbDictionary& dictionary) : dictionary_(dictionary) {
  skipErased();
}

void GzDbDictionaryIterator::next() {
  if (!done()) ++position_;
  skipErased();
}

void GzDbDictionaryIterator::skipErased() {
  while (!done() && objectId().isErased()) ++position_;
}
