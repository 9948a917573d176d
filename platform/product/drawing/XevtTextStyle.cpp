#include "XEVTKemRoot/XevtTextStyle.h"

#include "EkCommon/Opened.h"

GzDbObjectId FindTextStyleId(std::wstring_view name) {
  GzDbObjectId id;
  if (const GzDbDatabase* drawing = WorkingDatabase()) {
    const Opened<GzDbTextStyleTable> table(drawing->symbolTableId(GzDbTextStyleTable::desc()), GzDb::kForRead);
    if (table) table->getAt(name, id);
  }
  return id;
}
