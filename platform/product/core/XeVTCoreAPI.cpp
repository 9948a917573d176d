#include "XeVTCore/XeVTCoreAPI.h"

#include "EkCommon/Opened.h"

GzDbObjectId XeVTCoreAPI::GetAnyLinetypeId(GzDbDatabase* database) {
  const GzDbDatabase* drawing = OrWorkingDatabase(database);
  return drawing ? drawing->continuousLinetypeId() : GzDbObjectId();
}

GzDbObjectId XeVTCoreAPI::GetLinetypeId(std::wstring_view name, const GzDbDatabase* database) {
  return FindRecord<GzDbLinetypeTable>(database, name);
}

bool XeVTCoreAPI::GetEqualLinetypeId(GzDbDatabase* source, GzDbObjectId linetype, GzDbDatabase* destination,
                                     GzDbObjectId& result) {
  if (!destination || linetype.database() != source) return false;
  const Opened<GzDbLinetypeTableRecord> record(linetype, GzDb::kForRead);
  const Opened<GzDbLinetypeTable> table(destination->symbolTableId(GzDbLinetypeTable::desc()), GzDb::kForRead);
  GzDbObjectId equal;
  if (!record || !table || table->getAt(record->name(), equal) != Gzad::eOk) return false;
  result = equal;
  return true;
}
