#include "platform/product/SubDictionary.h"

namespace stand_in {

GzDbObjectId SubDictionary(GzDbObjectId parent, std::wstring_view key, const GzRxClass* dictionaryClass) {
  const Opened<GzDbDictionary> dictionary(parent, GzDb::kForRead);
  GzDbObjectId id;
  if (!dictionary || dictionary->getAt(key, id) == Gzad::eOk) return id;
  if (!dictionaryClass || !dictionaryClass->isDerivedFrom(GzDbDictionary::desc())) return {};
  if (dictionary->upgradeOpen() != Gzad::eOk) return {};
  const auto made = StoreAt(*dictionary, key, std::unique_ptr<GzDbObject>(GzDbObject::cast(dictionaryClass->create())));
  return made ? made->objectId() : GzDbObjectId();
}

}  // namespace stand_in
