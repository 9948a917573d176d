#include "XEVTAppSet/XEVTSTDictionary.h"

#include <string>

#include "platform/host/PlatformClass.h"
#include "platform/product/SubDictionary.h"

GZ_DEFINE_CLASS(XEVTSTDictionary, GzDbDictionary);

GzDbDictionary* XEVTGetDict(const GzRxClass* dictionaryClass, std::int32_t type, GzDb::OpenMode mode,
                            std::int32_t instance, GzDbDatabase* database) {
  if (!database) return nullptr;
  const std::wstring key = L"XEVT_DICT_" + std::to_wstring(instance) + L"_" + std::to_wstring(type);
  const GzDbObjectId id = stand_in::SubDictionary(database->namedObjectsDictionaryId(), key, dictionaryClass);
  return Opened<GzDbDictionary>(id, mode).Release();
}
