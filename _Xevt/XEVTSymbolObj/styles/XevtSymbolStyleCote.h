/*
 * Declares two styles that each hold a text record and one record of their own, while filing and
 * attribute access come from the shared base.
 */
#pragma once

#include "XEVTSymbolObj/records/XevtAStyleDescText.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

// The styles of the two elevation marks.

class GZ_API XevtSymbolStyleCote : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleCote, XevtObj::kCoteStyle);

  XevtSymbolStyleCote& operator=(const XevtSymbolStyleCote& source);

  // Gives read access only; a single record is changed through GetAttribute, which records undo on
  // a style open for write.
  const XevtAStyleDescText& GetDescText() const { return text_; }
  const XevtAStyleCote& GetCote() const { return cote_; }

 private:
  XevtAStyleDescText text_;
  XevtAStyleCote cote_;
};

class GZ_API XevtSymbolStyleLevel : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleLevel, XevtObj::kLevelStyle);

  XevtSymbolStyleLevel& operator=(const XevtSymbolStyleLevel& source);

  const XevtAStyleDescText& GetDescText() const { return text_; }
  const XevtAStyleLevel& GetLevel() const { return level_; }

 private:
  // The stored order follows kMembers, not the order of these declarations.
  XevtAStyleDescText text_;
  XevtAStyleLevel level_;
};
