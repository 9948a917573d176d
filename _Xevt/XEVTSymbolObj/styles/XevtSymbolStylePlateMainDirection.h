#pragma once

#include "XEVTSymbolObj/records/XevtAStyleSymbolMainDirection.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

// The style of the arrows that show which way a plate spans.
class GZ_API XevtSymbolStylePlateMainDirection : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStylePlateMainDirection, XevtObj::kPlateMainDirectionStyle);

  XevtSymbolStylePlateMainDirection& operator=(const XevtSymbolStylePlateMainDirection& source);

  // Sets the starting values, with the working database's continuous line type.
  static void SetDefaultStyle(XevtSymbolStylePlateMainDirection& style);

  const XevtAStyleSymbolMainDirection& GetMainDirection() const { return direction_; }
  XevtAStyleSymbolMainDirection& GetMainDirection() { return direction_; }

 private:
  XevtAStyleSymbolMainDirection direction_;
};
