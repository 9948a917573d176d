#include "XEVRKemDbEdit/framework/EkItemCreator.h"

#include <utility>

#include "Tessary/GzDbEntity.h"
#include "XEVRKemDbEdit/framework/LayerCategories.h"
#include "XEVRKemDbEditRoot/EkServices.h"

namespace {

constexpr std::wstring_view kObjectKeyPrefix = L"XEVR_";

Opened<GzDbDictionary> AddSubDictionary(GzDbDictionary& parent, EkRootDictionary root, std::wstring_view typeName) {
  EkIDbService* service = GetDbService();
  if (!service) return {};
  const std::int32_t kind = root == EkRootDictionary::kObjects ? EkIDbObjectFactory::kObjectsDictionary
                                                               : EkIDbObjectFactory::kAssociationsDictionary;
  std::unique_ptr<GzDbObject> made(service->GetObjectFactory()->CreateObject(kind));
  if (!made) throw Gzad::eOutOfMemory;
  if (!GzDbDictionary::cast(made.get())) return {};
  return StoreAt(parent, typeName, std::unique_ptr<GzDbDictionary>(GzDbDictionary::cast(made.release())));
}

void PutOnLayer(GzDbEntity& entity, const XEVTString& typeName) {
  const EkDrawingContextScope context;
  if (!context.IsValid()) return;
  entity.setLayer(context.Get()->GetLayerId(GetLayerCategoryName(typeName).c_str()), true, false);
}

}  // namespace

void EkItemCreator::NewItem() {
  if (!WorkingDatabase()) return;
  item_.reset(class_.create());
  if (!item_) throw Gzad::eOutOfMemory;
}

Opened<GzDbDictionary> EkItemCreator::OpenTypeDictionary(EkRootDictionary root) const {
  const EkRootDictionaryScope parent(root);
  if (!parent.Get()) return {};
  const std::wstring_view typeName = GetItemData()->GetName();
  GzDbObjectId id;
  if (parent.Get()->getAt(typeName, id) == Gzad::eKeyNotFound) return AddSubDictionary(*parent.Get(), root, typeName);
  return OpenSubDictionary(id, GzDb::kForWrite);
}

std::wstring EkItemCreator::FreeKey(const GzDbDictionary& dictionary, std::wstring_view prefix) {
  // There is one number more than there are entries, so the search ends at 0 at the latest.
  std::wstring key;
  for (std::int32_t number = dictionary.numEntries();; --number) {
    const std::string digits = std::to_string(number);
    key.reserve(prefix.size() + digits.size());
    key.assign(prefix);
    for (const char digit : digits) key += static_cast<wchar_t>(digit);
    if (!dictionary.has(key)) return key;
  }
}

GzDbObjectId EkItemCreator::Store(Opened<GzDbDictionary> dictionary, std::wstring_view key) {
  GzDbObjectId id;
  if (dictionary->setAt(key, item_.get(), id) != Gzad::eOk) return {};
  dictionary.Close();
  item_.release()->close();
  return id;
}

GzDbObjectId EkItemCreator::StoreAmongObjects() {
  Opened<GzDbDictionary> dictionary = OpenTypeDictionary(EkRootDictionary::kObjects);
  if (!dictionary) return {};
  const std::wstring key = FreeKey(*dictionary, kObjectKeyPrefix);
  return Store(std::move(dictionary), key);
}

GzDbObjectId EkItemCreator::AppendToModelSpace() {
  auto* entity = static_cast<GzDbEntity*>(item_.get());
  PutOnLayer(*entity, GetItemData()->GetName());

  const GzDbDatabase* drawing = WorkingDatabase();
  GzDbBlockTable* table = nullptr;
  if (!drawing || drawing->getSymbolTable(table, GzDb::kForRead) != Gzad::eOk) return {};
  const Opened blocks(table);
  GzDbBlockTableRecord* record = nullptr;
  if (blocks->getAt(GzDbBlockTableRecord::kModelSpace, record, GzDb::kForWrite) != Gzad::eOk) return {};
  const Opened modelSpace(record);

  GzDbObjectId id;
  if (modelSpace->appendGzDbEntity(id, entity) != Gzad::eOk) return {};
  item_.release()->close();
  return id;
}
