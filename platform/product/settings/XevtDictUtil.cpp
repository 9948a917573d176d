#include "XEVTAppSet/XevtDictUtil.h"

#include "EkCommon/Opened.h"

GzDbObjectId XevtDictUtil::GetStandardTextStyleId(GzDbDatabase* database) {
  const GzDbDatabase* drawing = OrWorkingDatabase(database);
  return drawing ? drawing->standardTextStyleId() : GzDbObjectId();
}

GzDbObjectId XevtDictUtil::GetCurrentDimStyleId(GzDbDatabase* database) {
  const GzDbDatabase* drawing = OrWorkingDatabase(database);
  return drawing ? drawing->currentDimStyleId() : GzDbObjectId();
}
