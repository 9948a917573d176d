#pragma once

#include "XEVTSymbolObj/records/XevtAStyleDescText.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

// The style of a detail mark, whose symbol belongs to another module. Assigning it records no undo.
class GZ_API XevtSymbolStyleDetailMark : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleDetailMark, XevtObj::kDetailMarkStyle);

  XevtSymbolStyleDetailMark& operator=(const XevtSymbolStyleDetailMark& source);
  void InitDefaults(GzDbDatabase* database) override;

  // These need read access.
  const XevtAStyleDescText& GetDescText() const;
  const XevtAStyleVerticalSectionLine& GetLine() const;
  const XevtADetailMarkDescPosition& GetDescPos() const;

 private:
  XevtAStyleDescText text_;
  XevtAStyleVerticalSectionLine line_;
  XevtADetailMarkDescPosition position_;
};
