/*
 * Defines the styles of the hole and the cast-in hole symbol, two classes of the same build that
 * share no state. Each holds a single record, which its member table ties to an attribute of its
 * own. The constructor hands the layout to the base class, and assignment copies the record alone.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleHole.h"

const XevtSymbolStyle::Member XevtSymbolStyleHole::kMembers[] = {
    {XevtAtt::kHoleSymbolStyle, Record<&XevtSymbolStyleHole::hole_>},
};
const XevtSymbolStyle::Layout XevtSymbolStyleHole::kLayout{.lqfName = L"\"XEVT_OBJ_SYMBOL_HOLE_SYMBOL\"",
                                                           .version = 1,
                                                           .lqf = LqfSupport::kNone,
                                                           .members = kMembers,
                                                           .recordsUndo = false};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleHole);

XevtSymbolStyleHole::XevtSymbolStyleHole() : XevtSymbolStyle(kLayout) {}

// The base part is not copied, so the target keeps its user name. Self-assignment merely copies
// the record onto itself.
XevtSymbolStyleHole& XevtSymbolStyleHole::operator=(const XevtSymbolStyleHole& source) {
  hole_ = source.hole_;
  return *this;
}

const XevtSymbolStyle::Member XevtSymbolStyleHoleCast::kMembers[] = {
    {XevtAtt::kHoleCastSymbolStyle, Record<&XevtSymbolStyleHoleCast::holeCast_>},
};
const XevtSymbolStyle::Layout XevtSymbolStyleHoleCast::kLayout{.lqfName = L"\"XEVT_OBJ_SYMBOL_HOLECAST_SYMBOL\"",
                                                               .version = 1,
                                                               .lqf = LqfSupport::kNone,
                                                               .members = kMembers,
                                                               .recordsUndo = false};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleHoleCast);

XevtSymbolStyleHoleCast::XevtSymbolStyleHoleCast() : XevtSymbolStyle(kLayout) {}

// Copies as the hole style does: the record changes, the base part stays.
XevtSymbolStyleHoleCast& XevtSymbolStyleHoleCast::operator=(const XevtSymbolStyleHoleCast& source) {
  holeCast_ = source.holeCast_;
  return *this;
}
