#include "XEVXStyles/SectionStyleMapping.h"

#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XeVTCore/XevtDbScope.h"

namespace {

// The drawing's first section style that matches, or null.
const XevtBaseStyle* FindSectionStyle(GzDbDatabase* database, const auto& matches) {
  const XevtDbScope scope(database);
  XevtSymbolStyleDoc* document = DESC_SYMBOL();
  if (!document) return nullptr;
  document->SetCurrentDesc(XevtObj::kSectionStyle);
  const XevtBaseStyle* style = document->GetStyleNext();
  while (style && !matches(*style)) style = document->GetStyleNext();
  return style;
}

}  // namespace

Gzad::ErrorStatus FindSectionStyleIdByName(const wchar_t* userName, GzDbDatabase* database, GzDbObjectId* result) {
  const XevtBaseStyle* style =
      FindSectionStyle(database, [userName](const XevtBaseStyle& each) { return each.GetUserName() == userName; });
  if (!style) return Gzad::eKeyNotFound;
  *result = style->objectId();
  return Gzad::eOk;
}

Gzad::ErrorStatus MapSectionStyleId(GzDbDatabase* sourceDatabase, GzDbObjectId sourceId,
                                    GzDbDatabase* destinationDatabase, GzDbObjectId* result) {
  if (!sourceDatabase || !destinationDatabase) return Gzad::eNoDatabase;
  // A style that is not saved yet has a null identity too, and must not be taken for the source.
  if (sourceId.isNull()) return Gzad::eKeyNotFound;
  const XevtBaseStyle* style =
      FindSectionStyle(sourceDatabase, [sourceId](const XevtBaseStyle& each) { return each.objectId() == sourceId; });
  if (!style) return Gzad::eKeyNotFound;
  return FindSectionStyleIdByName(style->GetUserName().c_str(), destinationDatabase, result);
}
