#pragma once

#include "XEVTSymbolObj/records/XevtAStyleDescText.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

// The style of a vertical section, whose symbol belongs to another module.
class GZ_API XevtSymbolStyleVerticalSection : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleVerticalSection, XevtObj::kVerticalSectionStyle);

  XevtSymbolStyleVerticalSection& operator=(const XevtSymbolStyleVerticalSection& source);

  // Sets the starting values, with the working database's continuous line type.
  static void SetStyleToBeIdenticalAsObiectXevxSectionModelEntityV3(XevtSymbolStyleVerticalSection& style);

  const XevtAStyleDescText& GetDescText() const { return text_; }
  const XevtAStyleSectionMark& GetMark() const { return mark_; }
  const XevtAStyleVerticalSectionLine& GetLine() const { return line_; }
  const XevtAStyleVerticalSectionJunction& GetJunction() const { return junction_; }

 private:
  XevtAStyleDescText text_;
  XevtAStyleDescriptionPosition position_;
  XevtAStyleSectionMark mark_;
  XevtAStyleVerticalSectionLine line_;
  XevtAStyleVerticalSectionJunction junction_;
  XevtAStyleAction action_;
};
