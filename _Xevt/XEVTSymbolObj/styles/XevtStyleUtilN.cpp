/*
 * Copies a style into another drawing and makes its references valid there. The identity overload
 * opens the source and the matching dictionary, then calls the pointer overload, which clones the
 * object and looks up its kind. A clone of a known kind goes through AddToDrawing, which first
 * remaps line types and copies named table records and only then hands the style to the
 * destination's style document and saves. The dictionary must be closed before that save, so the
 * new identity is found by name afterwards.
 */
#include "XEVTSymbolObj/styles/XevtStyleUtilN.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "EkCommon/Opened.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTAppSet/XevtCopyUtil.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/styles/StyleKinds.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XeVTCore/XevtDbScope.h"

namespace XevtStyleUtilN {
namespace {

// False when a line type was lost on the way.
bool RemapLinetypes(EkIData& style, const StyleKind& kind, GzDbDatabase* source, GzDbDatabase* destination) {
  bool complete = true;
  // Unused places in the attribute array hold 0, which no record has, so GetValue fails for them
  // and they are skipped.
  for (const std::int32_t attribute : kind.references.linetypeIds) {
    GzDbObjectId linetype;
    if (!style.GetValue(attribute, XevtPar::kLinetype, linetype)) continue;
    // Must be noted before the remap, which overwrites the identity. A reference that was already
    // null or erased does not count as lost.
    const bool existed = linetype.isValid() && !linetype.isErased();
    XevtCopyUtil::RemapGzadLineTypeId(XevtCopyUtil::kRenameIfDifferent, XevtCopyUtil::kCopy, true, source, destination,
                                      linetype);
    style.SetValue(attribute, XevtPar::kLinetype, linetype);
    if (existed && linetype.isNull()) complete = false;
  }
  return complete;
}

// Copies the table records that a parameter of these attributes names, and follows those that get another name.
bool CopyNamedRecords(EkIData& style, const StyleKind::Attributes& attributes, std::int32_t parameter,
                      decltype(XevtCopyUtil::CopyGzadTextStyle)& copy, GzDbDatabase* source,
                      GzDbDatabase* destination) {
  std::vector<std::pair<std::int32_t, XEVTString>> references;
  // Two records may name the same table entry. The set passes that name to the copy once, while
  // the list keeps both records for the renaming below.
  std::set<XEVTString> names;
  for (const std::int32_t attribute : attributes) {
    const wchar_t* name = nullptr;
    if (style.GetValue(attribute, parameter, name)) names.insert(references.emplace_back(attribute, name).second);
  }
  if (names.empty()) return true;

  XevtCopyUtil::NamePairs renamed;
  if (!copy(source, destination, {names.begin(), names.end()}, renamed)) return false;
  // If both records name "A" and the copy came out as "B", the pair A, B sets both to "B". Names
  // without a pair stay as they are.
  for (const auto& [attribute, name] : references) {
    const auto pair = std::ranges::find(renamed, name, &XevtCopyUtil::NamePairs::value_type::first);
    if (pair != renamed.end()) style.SetValue(attribute, parameter, pair->second.c_str());
  }
  return true;
}

// Adds the copy through the destination's own style document.
bool AddToDrawing(std::unique_ptr<XevtBaseStyle> copy, const StyleKind& kind, const XEVTString& name,
                  GzDbDatabase* source, GzDbDatabase* destination) {
  // The scope and the context last until the function returns, so the document is fetched, filled
  // and saved under both of them.
  const XevtDbScope working(destination);
  const XEVTContext context(kContextCommon);
  XevtSymbolStyleDoc& document = *DESC_SYMBOL();
  document.SetCurrentDesc(kind.number);

  // The first failure stops the chain before the style is added; the copy is then still owned here
  // and is deleted on return.
  if (!RemapLinetypes(*copy, kind, source, destination) ||
      !CopyNamedRecords(*copy, kind.references.textStyleNames, XevtPar::kTextStyle, XevtCopyUtil::CopyGzadTextStyle,
                        source, destination) ||
      !CopyNamedRecords(*copy, kind.references.linetypeNames, XevtPar::kLinetypeName, XevtCopyUtil::CopyGzadLineType,
                        source, destination)) {
    return false;
  }

  document.SetModifyMode(false);
  // Ownership leaves this function here, so the copy must not be used through the pointer any
  // more.
  document.AddStyle(copy.release(), name);
  document.SaveToDictionary();
  return true;
}

}  // namespace

GzDbObjectId CopyStyle(GzDbObject* style, GzDbDictionary* destination) {
  if (!StyleKindOf(style) || !destination) return {};
  GzDbObject* clone = nullptr;
  XEVTString name;
  if (!XevtCopyUtil::CloneDictionaryObject(style, destination, clone, name)) return {};

  const StyleKind* kind = StyleKindOf(clone);
  // A clone that is no symbol style has no references to adjust. It is stored directly, and the
  // dictionary stays open.
  if (!kind) {
    const auto stored = StoreAt(*destination, name, std::unique_ptr<GzDbObject>(clone));
    return stored ? stored->objectId() : GzDbObjectId();
  }

  std::unique_ptr<XevtBaseStyle> copy(XevtBaseStyle::cast(clone));
  // Identity and drawing are read while the dictionary is still open, because its pointer is not
  // to be used after the close.
  const GzDbObjectId dictionaryId = destination->objectId();
  GzDbDatabase* drawing = destination->database();
  // The style document opens it again to save.
  destination->close();
  if (!AddToDrawing(std::move(copy), *kind, name, style->database(), drawing)) return {};

  GzDbObjectId id;
  // The identity stays null if the dictionary cannot be opened again or has no entry of that name.
  if (const Opened<GzDbDictionary> dictionary{dictionaryId, GzDb::kForRead}) dictionary->getAt(name, id);
  return id;
}

GzDbObjectId CopyStyle(GzDbObjectId style, GzDbDatabase* destination) {
  const Opened<GzDbObject> source(style, GzDb::kForRead);
  if (!source || !destination || !StyleKindOf(source.Get())) return {};
  Opened<GzDbDictionary> dictionary(
      XevtCopyUtil::GetCorrespondingDictionaryIdInDestDatabase(source->ownerId(), destination, true), GzDb::kForWrite);
  if (!dictionary) return {};
  const GzDbObjectId id = CopyStyle(source.Get(), dictionary.Get());
  // No longer write enabled means that the call above closed the dictionary, so the holder gives
  // up its pointer instead of closing it a second time.
  if (!dictionary->isWriteEnabled()) dictionary.Release();
  return id;
}

void RemapStyles(GzDbObject* style, GzDbDatabase* source, GzDbDatabase* destination) {
  // Only line types held by identity are changed here; text styles and line types that are held by
  // name keep their names.
  const StyleKind* kind = StyleKindOf(style);
  if (kind && source && destination) RemapLinetypes(*XevtBaseStyle::cast(style), *kind, source, destination);
}

}  // namespace XevtStyleUtilN
