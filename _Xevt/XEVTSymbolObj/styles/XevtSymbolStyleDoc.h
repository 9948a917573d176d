#pragma once

#include <cstdint>

#include "XEVTKemRoot/XevtStyleDoc.h"

// The symbol styles of one drawing, in nine kinds, and the name of each kind's default style. The current kind persists
// between calls, so a client selects it first, and works while the document's drawing is the working database.
class GZ_API XevtSymbolStyleDoc : public XevtStyleDoc {
 public:
  // Loads the styles of the working database.
  XevtSymbolStyleDoc();

  // Leaves one default axis style, and no list for the other kinds.
  void SetDefaultStyles() override;
  void SetDefaultStyle(XevtBaseStyle** style, int kind) override;
  void SetObjectNames() override;
  // An unknown number selects the axis styles.
  void SetCurrentDesc(std::int32_t number) override;
  void CreateStyle(std::int32_t /*number*/) override {}
  // -1 for an unknown kind index.
  std::int32_t Num2Desc(int kind) override;
  int GetDescCount() override { return 1; }
  bool ReadFromDictionary() override;

  // Saves the document; the name plays no part.
  void SetDefaultStyle(XEVTString& name);

  // Of the current kind. Both create the drawing's entry for it; when that is out of reach, the name is empty and
  // setting it does nothing.
  void GetDefaultStyleName(XEVTString& name);
  void SetDefaultStyleName(const XEVTString& name);
  // The current kind's style of that name, or else its first; null without any. It stays the document's.
  XevtBaseStyle* GetDefaultStyle();

 protected:
  // The current kind's XevtSymbolData, created when it is missing. Null on failure.
  void GetSymbolData(GzDbObjectId& id);
};

// The document of the working database, made at the first request. Documents are never destroyed.
GZ_API XevtSymbolStyleDoc* DESC_SYMBOL();
// Forgets the drawing's document. Whoever destroys a drawing calls this first.
extern "C" GZ_API void REMOVE_DESC_SYMBOL(GzDbDatabase* database);
