#pragma once

#include "Tessary/GzDbObject.h"
#include "XeVTCore/EkIAttribute.h"

inline bool IsStoredAndWritable(const GzDbObject& object) { return object.database() && object.isWriteEnabled(); }

// Whoever gets a record may change it, so a holder that is open for write records undo before it hands one out.
inline EkIAttribute* HandOut(GzDbObject& holder, EkIAttribute& record) {
  if (IsStoredAndWritable(holder)) holder.assertWriteEnabled(true, true);
  return &record;
}
