#include "XEVTAppSet/XevtCopyUtil.h"

#include <memory>
#include <string>

#include "EkCommon/Opened.h"
#include "XEVTKemRoot/XevtBaseStyle.h"

namespace {

// The name itself at the first attempt, then with "_1", "_2" and so on.
std::wstring Candidate(std::wstring_view name, int attempt) {
  return std::wstring(name) + (attempt == 0 ? L"" : L"_" + std::to_wstring(attempt));
}

// Empty unless the object's owner is a dictionary that can be read.
std::wstring KeyOf(const GzDbObject& object) {
  const Opened<GzDbDictionary> owner(object.ownerId(), GzDb::kForRead);
  if (!owner) return {};
  for (const std::unique_ptr<GzDbDictionaryIterator> entry(owner->newIterator()); entry && !entry->done();
       entry->next()) {
    if (entry->objectId() == object.objectId()) return entry->name();
  }
  return {};
}

std::wstring NameOf(const GzDbObject& object) {
  const XevtBaseStyle* style = XevtBaseStyle::cast(&object);
  const std::wstring name = style && !style->GetUserName().IsEmpty() ? style->GetUserName().c_str() : KeyOf(object);
  return name.empty() ? L"Copy" : name;
}

bool SameDefinition(const GzDbLinetypeTableRecord& a, const GzDbLinetypeTableRecord& b) {
  return a.dashes() == b.dashes();
}

bool SameDefinition(const GzDbTextStyleTableRecord& a, const GzDbTextStyleTableRecord& b) {
  return std::wstring_view(a.font()) == b.font();
}

GzDbObjectId AddCopy(GzDbSymbolTable& table, const GzDbSymbolTableRecord& record, std::wstring_view name) {
  std::unique_ptr<GzDbSymbolTableRecord> copy(GzDbSymbolTableRecord::cast(record.clone()));
  GzDbObjectId id;
  if (copy && copy->setName(name) == Gzad::eOk && table.add(id, copy.get()) == Gzad::eOk) copy.release()->close();
  return id;
}

struct Counterpart {
  GzDbObjectId id{};
  std::wstring newName{};  // Empty when the name stays.
};

// The destination's record of the same definition, added when there is none. Null on failure.
template <class Table>
Counterpart Provide(GzDbObjectId original, const GzDbDatabase& destination) {
  using Record = typename Table::Record;
  const Opened<Record> record(original, GzDb::kForRead);
  const Opened<Table> table(destination.symbolTableId(Table::desc()), GzDb::kForRead);
  if (!record || !table) return {};

  for (int attempt = 0;; ++attempt) {
    const std::wstring name = Candidate(record->name(), attempt);
    GzDbObjectId id;
    if (table->getAt(name, id) == Gzad::eOk) {
      const Opened<Record> existing(id, GzDb::kForRead);
      if (!existing) return {};
      if (!SameDefinition(*existing, *record)) continue;
    } else if (table->upgradeOpen() == Gzad::eOk) {
      id = AddCopy(*table, *record, name);
    }
    return {id, attempt == 0 ? L"" : name};
  }
}

template <class Table>
bool CopyRecords(const GzDbDatabase* source, const GzDbDatabase* destination, const std::vector<XEVTString>& names,
                 XevtCopyUtil::NamePairs& renamed) {
  if (!source || !destination) return false;
  const Opened<Table> table(source->symbolTableId(Table::desc()), GzDb::kForRead);
  if (!table) return false;
  for (const XEVTString& name : names) {
    GzDbObjectId original;
    if (table->getAt(name, original) != Gzad::eOk) continue;
    const Counterpart counterpart = Provide<Table>(original, *destination);
    if (counterpart.id.isNull()) return false;
    if (!counterpart.newName.empty()) renamed.emplace_back(name, counterpart.newName);
  }
  return true;
}

}  // namespace

bool XevtCopyUtil::CloneDictionaryObject(GzDbObject* source, GzDbDictionary* destination, GzDbObject*& copy,
                                         XEVTString& name) {
  copy = source && destination ? source->clone() : nullptr;
  if (!copy) return false;
  const std::wstring wanted = NameOf(*source);
  int attempt = 0;
  while (destination->has(Candidate(wanted, attempt))) ++attempt;
  name = Candidate(wanted, attempt);
  return true;
}

bool XevtCopyUtil::CopyGzadTextStyle(GzDbDatabase* source, GzDbDatabase* destination,
                                     const std::vector<XEVTString>& names, NamePairs& renamed) {
  return CopyRecords<GzDbTextStyleTable>(source, destination, names, renamed);
}

bool XevtCopyUtil::CopyGzadLineType(GzDbDatabase* source, GzDbDatabase* destination,
                                    const std::vector<XEVTString>& names, NamePairs& renamed) {
  return CopyRecords<GzDbLinetypeTable>(source, destination, names, renamed);
}

void XevtCopyUtil::RemapGzadLineTypeId(ECopyMethodExist /*ifExists*/, ECopyMethodNotExist /*ifMissing*/,
                                       bool /*silent*/, GzDbDatabase* /*source*/, GzDbDatabase* destination,
                                       GzDbObjectId& id) {
  id = destination ? Provide<GzDbLinetypeTable>(id, *destination).id : GzDbObjectId();
}

GzDbObjectId XevtCopyUtil::GetCorrespondingDictionaryIdInDestDatabase(GzDbObjectId dictionary,
                                                                      GzDbDatabase* destination, bool create) {
  const Opened<GzDbDictionary> original(dictionary, GzDb::kForRead);
  if (!original || !destination) return {};
  if (original->database() == destination) return dictionary;
  if (dictionary == original->database()->namedObjectsDictionaryId()) return destination->namedObjectsDictionaryId();

  const std::wstring key = KeyOf(*original);
  if (key.empty()) return {};
  const Opened<GzDbDictionary> parent(
      GetCorrespondingDictionaryIdInDestDatabase(original->ownerId(), destination, create), GzDb::kForRead);
  GzDbObjectId id;
  if (!parent || parent->getAt(key, id) == Gzad::eOk || !create || parent->upgradeOpen() != Gzad::eOk) return id;
  const auto made =
      StoreAt(*parent, key, std::unique_ptr<GzDbDictionary>(GzDbDictionary::cast(original->isA()->create())));
  return made ? made->objectId() : GzDbObjectId();
}
