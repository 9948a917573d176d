#include "XEVTKemRoot/XevtDgUtil.h"

#include "EkCommon/Opened.h"
#include "XEVTKemRoot/XevtDgStyleDict.h"
#include "platform/product/SubDictionary.h"

namespace XevtDgUtil {
namespace {

constexpr wchar_t kRootKey[] = L"XEVT_DRAWING_GENERATION";

GzDbObjectId NamedObjects(const GzDbDatabase* database) {
  return database ? database->namedObjectsDictionaryId() : GzDbObjectId();
}

GzDbObjectId Find(GzDbObjectId parent, const wchar_t* key) {
  const Opened<GzDbDictionary> dictionary(parent, GzDb::kForRead);
  GzDbObjectId id;
  if (dictionary && key) dictionary->getAt(key, id);
  return id;
}

Opened<XevtDgStyleDict> OpenStyles(GzDbDatabase* database, const wchar_t* name, GzDb::OpenMode mode) {
  return {Find(_protected::GetRootDgDict(database), name), mode};
}

}  // namespace

GzDbObjectId GetOrCreateRootDgDict(GzDbDatabase* database) {
  return stand_in::SubDictionary(NamedObjects(database), kRootKey);
}

namespace _protected {

GzDbObjectId GetRootDgDict(GzDbDatabase* database) { return Find(NamedObjects(database), kRootKey); }

GzDbObjectId GetXevRSXDgStylesDict(const wchar_t* name, GzDbObjectId root) { return Find(root, name); }

GzDbObjectId CreateXevRSXDgStylesDict(const wchar_t* name, GzDbObjectId root) {
  return name ? stand_in::SubDictionary(root, name, XevtDgStyleDict::desc()) : GzDbObjectId();
}

GzDbObjectId SetXevRSXDgDefaultStyle(GzDbDatabase* database, const wchar_t* name, GzDbObjectId style) {
  const Opened<XevtDgStyleDict> styles = OpenStyles(database, name, GzDb::kForWrite);
  return styles && styles->SetDefaultDgStyleId(style) ? style : GzDbObjectId();
}

bool GetXevRSXDgStyles(GzDbDatabase* database, const wchar_t* name, std::vector<GzDbObjectId>* ids,
                       std::vector<XEVTString>* names) {
  if (ids) ids->clear();
  if (names) names->clear();
  const Opened<XevtDgStyleDict> styles = OpenStyles(database, name, GzDb::kForRead);
  if (!styles) return false;
  for (GzDbDictionaryIterator entry(*styles); !entry.done(); entry.next()) {
    if (ids) ids->push_back(entry.objectId());
    if (names) names->emplace_back(entry.name());
  }
  return true;
}

}  // namespace _protected
}  // namespace XevtDgUtil
