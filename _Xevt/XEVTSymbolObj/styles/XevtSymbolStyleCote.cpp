/*
 * Defines the record tables, layouts and assignment of two styles that are built alike: a text
 * record followed by one record of their own. The base class does the filing from these tables, so
 * a record that is missing there is neither stored nor handed out.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleCote.h"

const XevtSymbolStyle::Member XevtSymbolStyleCote::kMembers[] = {
    {XevtAtt::kDescText, Record<&XevtSymbolStyleCote::text_>},
    {XevtAtt::kCote, Record<&XevtSymbolStyleCote::cote_>},
};
// Both members date from version 1, so they are filed for whatever version is stored.
const XevtSymbolStyle::Layout XevtSymbolStyleCote::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_COTE\"", 1,
                                                           LqfSupport::kReadAndWrite, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleCote);

XevtSymbolStyleCote::XevtSymbolStyleCote() : XevtSymbolStyle(kLayout) {}

// Copies record by record after noting undo; a new record must be added here as well as in the
// table.
XevtSymbolStyleCote& XevtSymbolStyleCote::operator=(const XevtSymbolStyleCote& source) {
  assertWriteEnabled(true, true);
  text_ = source.text_;
  cote_ = source.cote_;
  return *this;
}

const XevtSymbolStyle::Member XevtSymbolStyleLevel::kMembers[] = {
    {XevtAtt::kDescText, Record<&XevtSymbolStyleLevel::text_>},
    {XevtAtt::kLevel, Record<&XevtSymbolStyleLevel::level_>},
};
// LQF output is supported too, so the table order also fixes the order there.
const XevtSymbolStyle::Layout XevtSymbolStyleLevel::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_LEVEL\"", 1,
                                                            LqfSupport::kReadAndWrite, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleLevel);

XevtSymbolStyleLevel::XevtSymbolStyleLevel() : XevtSymbolStyle(kLayout) {}

XevtSymbolStyleLevel& XevtSymbolStyleLevel::operator=(const XevtSymbolStyleLevel& source) {
  assertWriteEnabled(true, true);
  text_ = source.text_;
  level_ = source.level_;
  return *this;
}
