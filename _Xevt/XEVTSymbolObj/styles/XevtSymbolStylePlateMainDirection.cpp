/*
 * Defines the style of the plate direction arrows, which consists of one record. Construction and
 * later resets share SetDefaultStyle for their starting values.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStylePlateMainDirection.h"

#include "EkCommon/Opened.h"

const XevtSymbolStyle::Member XevtSymbolStylePlateMainDirection::kMembers[] = {
    {XevtAtt::kSymbolMainDirectionStyle, Record<&XevtSymbolStylePlateMainDirection::direction_>},
};
const XevtSymbolStyle::Layout XevtSymbolStylePlateMainDirection::kLayout{
    L"\"XEVT_OBJ_SYMBOL_STYLE_PLATE_MAIN_DIRECTION\"", 1, LqfSupport::kRefused, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStylePlateMainDirection);

// The line type is looked up in the database that is the working one at this moment, so switch to
// the right drawing before constructing a style.
XevtSymbolStylePlateMainDirection::XevtSymbolStylePlateMainDirection() : XevtSymbolStyle(kLayout) {
  SetDefaultStyle(*this);
}

XevtSymbolStylePlateMainDirection& XevtSymbolStylePlateMainDirection::operator=(
    const XevtSymbolStylePlateMainDirection& source) {
  assertWriteEnabled(true, true);
  direction_ = source.direction_;
  return *this;
}

void XevtSymbolStylePlateMainDirection::SetDefaultStyle(XevtSymbolStylePlateMainDirection& style) {
  // A style that is not write enabled skips the assertion and still gets the values.
  if (style.isWriteEnabled()) style.assertWriteEnabled(true, true);
  style.direction_.endingKind = 0;
  style.direction_.SetLineStyle({.linetype = ContinuousLinetype(WorkingDatabase()), .colourIndex = 253});
  style.direction_.size = 10;
}
