#include "XEVTSymbolObj/records/XevtAStyleDescText.h"

#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

constexpr XevtTableRecord::Field kFields[] = {
    {XevtPar::kColour, &XevtAStyleDescText::colour, 91},
    {XevtPar::kNumberPrefix, &XevtAStyleDescText::prefix, 1},
    {XevtPar::kNumberKind, &XevtAStyleDescText::numberKind, 92},
    {XevtPar::kSize, &XevtAStyleDescText::height, 40},
    {XevtPar::kTextStyle, &XevtAStyleDescText::textStyle, 2},
    {XevtPar::kUnitKey, &XevtAStyleDescText::unitKey, XevtTableRecord::kNoGroup, 2},
    {XevtPar::kPrecision, &XevtAStyleDescText::precision, XevtTableRecord::kNoGroup, 2},
};
constexpr XevtTableRecord::Layout kLayout{L"XEVT_STYLE_DESCTEXT", 3, LqfSupport::kReadOnly, kFields};

bool inCopyScope = false;

}  // namespace

XevtAStyleDescText::XevtAStyleDescText() : XevtTableRecord(kLayout) {}

// Before version 3 the prefix counted only with a number kind of its own.
void XevtAStyleDescText::Upgrade(std::int32_t storedVersion) {
  if (storedVersion >= 3) return;
  if (numberKind == EkEDescription::kPrefixed) {
    numberKind = EkEDescription::kArabic;
  } else {
    prefix = {};
  }
}

XevtASimpleStyleDescTextCopyScope::XevtASimpleStyleDescTextCopyScope() { inCopyScope = true; }
XevtASimpleStyleDescTextCopyScope::~XevtASimpleStyleDescTextCopyScope() { inCopyScope = false; }
bool XevtASimpleStyleDescTextCopyScope::IsSet() { return inCopyScope; }
