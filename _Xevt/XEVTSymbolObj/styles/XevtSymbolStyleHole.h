/*
 * Declares two parallel style classes, each a thin wrapper around one record that can be assigned,
 * compared and read but not changed through its getter.
 */
#pragma once

#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

// The styles of the two hole symbols. Neither handing out their record nor assigning them records undo.

class GZ_API XevtSymbolStyleHole : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleHole, XevtObj::kHoleStyle);

  XevtSymbolStyleHole& operator=(const XevtSymbolStyleHole& source);
  // Compares the record alone, so two styles with different user names can be equal.
  bool operator==(const XevtSymbolStyleHole& other) const { return hole_ == other.hole_; }

  const XevtAStyleHoleSymbol& GetHole() const { return hole_; }

 private:
  XevtAStyleHoleSymbol hole_;
};

class GZ_API XevtSymbolStyleHoleCast : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleHoleCast, XevtObj::kHoleCastStyle);

  XevtSymbolStyleHoleCast& operator=(const XevtSymbolStyleHoleCast& source);
  // Here too the user name plays no part.
  bool operator==(const XevtSymbolStyleHoleCast& other) const { return holeCast_ == other.holeCast_; }

  const XevtAStyleHoleCastSymbol& GetHoleCast() const { return holeCast_; }

 private:
  XevtAStyleHoleCastSymbol holeCast_;
};
