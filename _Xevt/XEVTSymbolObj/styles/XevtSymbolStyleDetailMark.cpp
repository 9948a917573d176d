/*
 * Defines a detail mark's style as three records: text, line and description position. One table
 * pairs each record with an attribute, and kLayout passes that table to the base class in the
 * constructor. The getters assert read access before they hand out a record.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleDetailMark.h"

const XevtSymbolStyle::Member XevtSymbolStyleDetailMark::kMembers[] = {
    {XevtAtt::kSectionMarkText, Record<&XevtSymbolStyleDetailMark::text_>},
    {XevtAtt::kLine, Record<&XevtSymbolStyleDetailMark::line_>},
    {XevtAtt::kDescriptionPosition, Record<&XevtSymbolStyleDetailMark::position_>},
};
const XevtSymbolStyle::Layout XevtSymbolStyleDetailMark::kLayout{.lqfName = L"\"XEVT_OBJ_SYMBOL_STYLE_DETAIL\"",
                                                                 .version = 1,
                                                                 .lqf = LqfSupport::kNone,
                                                                 .members = kMembers,
                                                                 .shortVersion = true};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleDetailMark);

XevtSymbolStyleDetailMark::XevtSymbolStyleDetailMark() : XevtSymbolStyle(kLayout) {}

// The base class part is left out, so the target keeps its own user name.
XevtSymbolStyleDetailMark& XevtSymbolStyleDetailMark::operator=(const XevtSymbolStyleDetailMark& source) {
  text_ = source.text_;
  line_ = source.line_;
  position_ = source.position_;
  return *this;
}

// Takes the line type from the given database, not the working one. Fields that are not set here
// keep their values.
void XevtSymbolStyleDetailMark::InitDefaults(GzDbDatabase* database) {
  line_.linetype = ContinuousLinetype(database);
  line_.colour = 2;
  text_.colour = 1;
}

const XevtAStyleDescText& XevtSymbolStyleDetailMark::GetDescText() const {
  assertReadEnabled();
  return text_;
}

const XevtAStyleVerticalSectionLine& XevtSymbolStyleDetailMark::GetLine() const {
  assertReadEnabled();
  return line_;
}

const XevtADetailMarkDescPosition& XevtSymbolStyleDetailMark::GetDescPos() const {
  assertReadEnabled();
  return position_;
}
