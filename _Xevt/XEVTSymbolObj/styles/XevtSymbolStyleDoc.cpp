/*
 * Keeps one style document for each drawing and serves the styles and default style name of a
 * selected kind. DESC_SYMBOL finds or builds the document of the working database, and the
 * constructor names the stored objects before it loads them. SetCurrentDesc turns a kind's number
 * into a row index, which the default style methods then use to find the entry and the list.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"

#include <algorithm>
#include <deque>
#include <map>

#include "XEVTAppSet/XEVTContext.h"
#include "XEVTSymbolObj/base/SystemDictionary.h"
#include "XEVTSymbolObj/base/XevtManipulator.h"
#include "XEVTSymbolObj/styles/StyleKinds.h"
#include "XEVTSymbolObj/styles/XevtSymbolData.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleAxis.h"

namespace {

struct Documents {
  std::deque<XevtSymbolStyleDoc> all;  // Callers may still hold one that has been forgotten.
  std::map<const GzDbDatabase*, XevtSymbolStyleDoc*> byDrawing;
};

Documents& TheDocuments() {
  static auto* const documents = new Documents;
  return *documents;
}

}  // namespace

XevtSymbolStyleDoc::XevtSymbolStyleDoc() {
  XevtSymbolStyleDoc::SetObjectNames();
  ReloadDictionary();
}

// Drops the loaded lists and leaves a single one, at index 0, that holds the axis style.
void XevtSymbolStyleDoc::SetDefaultStyles() {
  m_Styles.assign(1, {});
  if (auto* style = new XevtSymbolStyleAxis) m_Styles.front().emplace_back(style);
  m_bDefaultsOnly = true;
}

// An unknown kind sets the caller's pointer to null. A created style takes its defaults from the
// working database.
void XevtSymbolStyleDoc::SetDefaultStyle(XevtBaseStyle** style, int kind) {
  if (!style) return;
  const StyleKind* row = StyleKindAt(kind);
  *style = row ? row->create() : nullptr;
  if (*style) (*style)->InitDefaults(WorkingDatabase());
}

void XevtSymbolStyleDoc::SetObjectNames() {
  m_nDictionaryType = kStyleDictionary;
  m_ObjectNames.clear();
  for (const StyleKind& kind : StyleKinds()) m_ObjectNames.emplace_back(SymbolObjectName(kind.number));
}

void XevtSymbolStyleDoc::SetCurrentDesc(std::int32_t number) {
  const auto kinds = StyleKinds();
  const auto kind = std::ranges::find(kinds, number, &StyleKind::number);
  m_nCurrentDesc = kind == kinds.end() ? 0 : static_cast<int>(kind - kinds.begin());
  // The old index counted within the previous kind's list.
  m_nCurrentStyle = 0;
}

std::int32_t XevtSymbolStyleDoc::Num2Desc(int kind) {
  const StyleKind* row = StyleKindAt(kind);
  return row ? row->number : XEVTObjectMaps::kNoNumber;
}

bool XevtSymbolStyleDoc::ReadFromDictionary() {
  const XEVTContext context(kContextCommon);
  return XevtStyleDoc::ReadFromDictionary();
}

void XevtSymbolStyleDoc::SetDefaultStyle(XEVTString& /*name*/) { SaveToDictionary(); }

void XevtSymbolStyleDoc::GetSymbolData(GzDbObjectId& id) {
  const XEVTContext context(kContextCommon);
  const StyleKind* kind = StyleKindAt(m_nCurrentDesc);
  id = FindOrCreateEntry<XevtSymbolData>(WorkingDatabase(), kStyleDictionary, kind ? kind->dataKey : L"");
}

void XevtSymbolStyleDoc::GetDefaultStyleName(XEVTString& name) {
  GzDbObjectId id;
  GetSymbolData(id);
  XevtTManipulator<XevtObject> manipulator(id);
  const wchar_t* stored = nullptr;
  if (XevtObject* data = manipulator.OpenItem(GzDb::kForRead)) {
    data->GetValue(XevtAtt::kDefaultStyleName, XevtPar::kString, stored);
  }
  name = stored;
}

void XevtSymbolStyleDoc::SetDefaultStyleName(const XEVTString& name) {
  GzDbObjectId id;
  GetSymbolData(id);
  XevtTManipulator<XevtObject> manipulator(id);
  if (XevtObject* data = manipulator.OpenItem(GzDb::kForWrite)) {
    data->SetValue(XevtAtt::kDefaultStyleName, XevtPar::kString, name.c_str());
  }
}

// A matching name wins wherever it stands; else the first filled slot does. With slots null, A and
// B, the name B gives B, and an unknown name gives A.
XevtBaseStyle* XevtSymbolStyleDoc::GetDefaultStyle() {
  XEVTString name;
  GetDefaultStyleName(name);
  const std::vector<XevtStyleSlot>* list = CurrentList();
  if (!list) return nullptr;
  XevtBaseStyle* first = nullptr;
  for (const XevtStyleSlot& slot : *list) {
    XevtBaseStyle* style = slot.Get();
    if (style && style->GetUserName() == name) return style;
    if (!first) first = style;
  }
  return first;
}

XevtSymbolStyleDoc* DESC_SYMBOL() {
  const XEVTContext context(kContextCommon);
  Documents& documents = TheDocuments();
  XevtSymbolStyleDoc*& document = documents.byDrawing[WorkingDatabase()];
  // A deque does not move its elements when it grows at the end, so the pointers in the map stay
  // valid.
  if (!document) document = &documents.all.emplace_back();
  return document;
}

// Only the map entry goes. A later database at the same address then gets a fresh document instead
// of the old one's styles.
void REMOVE_DESC_SYMBOL(GzDbDatabase* database) { TheDocuments().byDrawing.erase(database); }
