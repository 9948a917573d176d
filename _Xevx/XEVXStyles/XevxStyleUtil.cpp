#include "XEVXStyles/XevxStyleUtil.h"

#include "XEVTSymbolObj/styles/XevtStyleUtilN.h"

GzDbObjectId XevxStyleUtil::CopyStyle(GzDbObject* style, GzDbDictionary* destination) {
  return XevtStyleUtilN::CopyStyle(style, destination);
}

GzDbObjectId XevxStyleUtil::CopyStyle(GzDbObjectId style, GzDbDatabase* destination) {
  return XevtStyleUtilN::CopyStyle(style, destination);
}
