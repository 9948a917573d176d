/*
 * Supplies the record table of the axis style and links the style to the axis that holds it. The
 * base class files and hands out the three records through the table.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleAxis.h"

#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"

const XevtSymbolStyle::Member XevtSymbolStyleAxis::kMembers[] = {
    {XevtAtt::kDescText, Record<&XevtSymbolStyleAxis::text_>},
    {XevtAtt::kAxis, Record<&XevtSymbolStyleAxis::axis_>},
    {XevtAtt::kDescTablet, Record<&XevtSymbolStyleAxis::tablet_>},
};
const XevtSymbolStyle::Layout XevtSymbolStyleAxis::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_AXIS\"", 1, LqfSupport::kReadOnly,
                                                           kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleAxis);

XevtSymbolStyleAxis::XevtSymbolStyleAxis() : XevtSymbolStyle(kLayout) {}

XevtSymbolStyleAxis& XevtSymbolStyleAxis::operator=(const XevtSymbolStyleAxis& source) {
  // Undo has to be recorded before the first record changes.
  assertWriteEnabled(true, true);
  text_ = source.text_;
  axis_ = source.axis_;
  tablet_ = source.tablet_;
  return *this;
}

XevtSymbolStyleAxis& XevtSymbolStyleAxis::operator()(XevtSymbolAxis* owner) {
  // A null owner clears the binding and passes null to the text record as well. Returning the
  // style lets the caller go on using it in the same expression.
  owner_.Bind(owner);
  text_.Connect(owner ? owner->GetTabletPosition() : nullptr);
  return *this;
}
