/*
 * Defines the style of a vertical section from six records: mark, text, line, junction,
 * description position and action. The constructor fills in starting values through a static
 * method that can also reset an existing style. Assignment asserts write access first and then
 * copies the records.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleVerticalSection.h"

#include "EkCommon/Opened.h"

// The action record can be reached by its attribute but is marked kNotFiled, so it does not go
// into the stored style.
const XevtSymbolStyle::Member XevtSymbolStyleVerticalSection::kMembers[] = {
    {XevtAtt::kSectionMarkStyle, Record<&XevtSymbolStyleVerticalSection::mark_>},
    {XevtAtt::kSectionMarkText, Record<&XevtSymbolStyleVerticalSection::text_>},
    {XevtAtt::kLine, Record<&XevtSymbolStyleVerticalSection::line_>},
    {XevtAtt::kJunction, Record<&XevtSymbolStyleVerticalSection::junction_>},
    {XevtAtt::kDescriptionPosition, Record<&XevtSymbolStyleVerticalSection::position_>, 2},
    {XevtAtt::kAction, Record<&XevtSymbolStyleVerticalSection::action_>, kNotFiled},
};
const XevtSymbolStyle::Layout XevtSymbolStyleVerticalSection::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_VERTICAL_SECTION\"", 2,
                                                                      LqfSupport::kRefused, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleVerticalSection);

XevtSymbolStyleVerticalSection::XevtSymbolStyleVerticalSection() : XevtSymbolStyle(kLayout) {
  SetStyleToBeIdenticalAsObiectXevxSectionModelEntityV3(*this);
}

XevtSymbolStyleVerticalSection& XevtSymbolStyleVerticalSection::operator=(
    const XevtSymbolStyleVerticalSection& source) {
  assertWriteEnabled(true, true);
  mark_ = source.mark_;
  text_ = source.text_;
  line_ = source.line_;
  junction_ = source.junction_;
  position_ = source.position_;
  // Copied as well, although it is not filed, so a copy in memory matches its source.
  action_ = source.action_;
  return *this;
}

// Leaves action_ as it is; a reset therefore does not return the action to its starting value.
void XevtSymbolStyleVerticalSection::SetStyleToBeIdenticalAsObiectXevxSectionModelEntityV3(
    XevtSymbolStyleVerticalSection& style) {
  constexpr std::int32_t kColour = 255;
  if (style.isWriteEnabled()) style.assertWriteEnabled(true, true);

  style.text_.colour = kColour;
  style.text_.prefix = {};
  style.text_.numberKind = EkEDescription::kLargeLetter;
  style.text_.height = 5;
  style.text_.textStyle = L"STANDARD";

  style.mark_.arrow = L"_CLOSEDBLANK";
  style.mark_.colour = kColour;
  style.mark_.shape = 0;
  style.mark_.size = 10;
  style.mark_.lineWeight = 0;

  style.line_.visible = 1;
  style.line_.linetype = ContinuousLinetype(WorkingDatabase());
  style.line_.colour = kColour;
  style.line_.lineWeight = 0;

  style.junction_.visible = 0;
  style.junction_.symbolKind = 0;
  style.junction_.colour = 1;
  style.junction_.lineWeight = 30;
  // Half the mark's size, here 10 / 2 = 5. The mark's size must be set before this line.
  style.junction_.size = style.mark_.size / 2;

  style.position_.position = 0;
}
