/*
 * Defines a section's stored style and the two part styles, description and mark, that its symbols
 * hold. Assignment operators carry records both ways: a part takes its half from the whole, and
 * the whole takes back one half without touching the other. Calling a part with its symbol binds
 * it to that symbol and connects its text to the symbol's tablet.
 */
#include "XEVTSymbolObj/styles/XevtSymbolStyleSection.h"

#include "XEVTSymbolObj/sections/XevtSymbolSectionDesc.h"
#include "XEVTSymbolObj/sections/XevtSymbolSectionMark.h"

const XevtSymbolStyle::Member XevtSymbolStyleSection::kMembers[] = {
    {XevtAtt::kSectionDescStyle, Record<&XevtSymbolStyleSection::desc_>},
    {XevtAtt::kSectionDescText, Record<&XevtSymbolStyleSection::descText_>},
    {XevtAtt::kSectionMarkStyle, Record<&XevtSymbolStyleSection::mark_>},
    {XevtAtt::kSectionMarkText, Record<&XevtSymbolStyleSection::markText_>},
};
const XevtSymbolStyle::Layout XevtSymbolStyleSection::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_SECTION\"", 3,
                                                              LqfSupport::kReadOnly, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleSection);

XevtSymbolStyleSection::XevtSymbolStyleSection() : XevtSymbolStyle(kLayout) {}

// Copies the four records but not the base part, so the target keeps its user name.
XevtSymbolStyleSection& XevtSymbolStyleSection::operator=(const XevtSymbolStyleSection& source) {
  assertWriteEnabled(true, true);
  desc_ = source.desc_;
  descText_ = source.descText_;
  mark_ = source.mark_;
  markText_ = source.markText_;
  return *this;
}

XevtSymbolStyleSection& XevtSymbolStyleSection::operator=(const XevtSymbolStyleSectionDesc& source) {
  desc_ = source.GetDesc();
  descText_ = source.GetDescText();
  return *this;
}

// The mark part has one text, which it returns from GetDescText. It belongs in markText_ here, not
// in descText_.
XevtSymbolStyleSection& XevtSymbolStyleSection::operator=(const XevtSymbolStyleSectionMark& source) {
  mark_ = source.GetMark();
  markText_ = source.GetDescText();
  return *this;
}

// Copies in one direction, from mark to description, and changes only the number kind and prefix.
// The description keeps its other text settings, such as height and colour.
void XevtSymbolStyleSection::SetNumerationInSectionDesc() {
  if (isWriteEnabled()) assertWriteEnabled(true, true);
  descText_.SetValue(XevtPar::kNumberKind, markText_.numberKind, kNoIndex);
  descText_.SetValue(XevtPar::kNumberPrefix, markText_.prefix.c_str(), kNoIndex);
}

// A style stored as version 2 gets its description numbering from the mark; one stored as version
// 3 keeps its own.
void XevtSymbolStyleSection::Upgrade(std::int32_t storedVersion) {
  if (storedVersion < 3) SetNumerationInSectionDesc();
}

// text_ is listed under two attributes, so either one reaches the same record. The second is
// kNotFiled, which keeps the record from being filed twice.
const XevtSymbolStyle::Member XevtSymbolStyleSectionDesc::kMembers[] = {
    {XevtAtt::kSectionDescStyle, Record<&XevtSymbolStyleSectionDesc::desc_>},
    {XevtAtt::kDescText, Record<&XevtSymbolStyleSectionDesc::text_>},
    {XevtAtt::kSectionDescText, Record<&XevtSymbolStyleSectionDesc::text_>, kNotFiled},
};
const XevtSymbolStyle::Layout XevtSymbolStyleSectionDesc::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_SECTION_DESC\"", 1,
                                                                  LqfSupport::kReadOnly, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleSectionDesc);

XevtSymbolStyleSectionDesc::XevtSymbolStyleSectionDesc() : XevtSymbolStyle(kLayout) {}

XevtSymbolStyleSectionDesc& XevtSymbolStyleSectionDesc::operator=(const XevtSymbolStyleSectionDesc& source) {
  XevtBaseStyle::operator=(source);
  desc_ = source.desc_;
  text_ = source.text_;
  return *this;
}

// Unlike the assignment within the class, this leaves the base part alone, so the section's user
// name is not taken over.
XevtSymbolStyleSectionDesc& XevtSymbolStyleSectionDesc::operator=(const XevtSymbolStyleSection& source) {
  assertWriteEnabled(true, true);
  desc_ = source.GetDesc();
  text_ = source.GetDescText();
  return *this;
}

// Null clears both links, since the text then gets a null tablet position. Returning the style
// lets a caller use it in the same expression.
XevtSymbolStyleSectionDesc& XevtSymbolStyleSectionDesc::operator()(XevtSymbolSectionDesc* owner) {
  owner_.Bind(owner);
  text_.Connect(owner ? owner->GetTabletPosition() : nullptr);
  return *this;
}

// As in the description part, two attributes lead to one text, and only the first is filed.
const XevtSymbolStyle::Member XevtSymbolStyleSectionMark::kMembers[] = {
    {XevtAtt::kSectionMarkStyle, Record<&XevtSymbolStyleSectionMark::mark_>},
    {XevtAtt::kDescText, Record<&XevtSymbolStyleSectionMark::text_>},
    {XevtAtt::kSectionMarkText, Record<&XevtSymbolStyleSectionMark::text_>, kNotFiled},
};
const XevtSymbolStyle::Layout XevtSymbolStyleSectionMark::kLayout{L"\"XEVT_OBJ_SYMBOL_STYLE_SECTION_MARK\"", 1,
                                                                  LqfSupport::kReadOnly, kMembers};
XEVT_DEFINE_SYMBOL_STYLE(XevtSymbolStyleSectionMark);

XevtSymbolStyleSectionMark::XevtSymbolStyleSectionMark() : XevtSymbolStyle(kLayout) {}

XevtSymbolStyleSectionMark& XevtSymbolStyleSectionMark::operator=(const XevtSymbolStyleSectionMark& source) {
  XevtBaseStyle::operator=(source);
  mark_ = source.mark_;
  text_ = source.text_;
  return *this;
}

// Takes the section's mark text, not its description text, and keeps this style's user name.
XevtSymbolStyleSectionMark& XevtSymbolStyleSectionMark::operator=(const XevtSymbolStyleSection& source) {
  assertWriteEnabled(true, true);
  mark_ = source.GetMark();
  text_ = source.GetMarkText();
  return *this;
}

// Call this again after the style moves to another symbol, as assignment does not change the
// binding.
XevtSymbolStyleSectionMark& XevtSymbolStyleSectionMark::operator()(XevtSymbolSectionMark* owner) {
  owner_.Bind(owner);
  text_.Connect(owner ? owner->GetTabletPosition() : nullptr);
  return *this;
}
