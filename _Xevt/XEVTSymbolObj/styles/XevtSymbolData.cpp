/*
 * Files the default style name of one kind of symbol and hands it out as an attribute. Reading and
 * writing the drawing format share one template, so both keep the same field order. The LQF side
 * reads the name under its own level, while writing goes to NoLqfData.
 */
#include "XEVTSymbolObj/styles/XevtSymbolData.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

constexpr wchar_t kTypeName[] = L"XEVT_SYMBOL_DATA";
constexpr std::int32_t kVersion = 1;

// The name binds as a constant when writing and as changeable when reading. A new field belongs
// after the existing ones, with a higher version.
Gzad::ErrorStatus Fields(auto filer, auto& defaultStyleName) {
  filer.Version(kVersion);
  filer.Field(defaultStyleName);
  return filer.Status();
}

}  // namespace

EK_DEFINE_FILED_CLASS(XevtSymbolData, XevtObject, kTypeName, kSymbolAppName);

const wchar_t* XevtSymbolData::GetName() const { return kTypeName; }

EkIAttribute* XevtSymbolData::GetAttribute(std::int32_t attribute, int /*index*/) {
  return attribute == XevtAtt::kDefaultStyleName ? HandOut(*this, defaultStyleName_) : nullptr;
}

Gzad::ErrorStatus XevtSymbolData::kpfInFields(GzDbKpfFiler* filer) {
  assertWriteEnabled(true, true);
  // The base class reads its part first, and its status starts the reader.
  return Fields(KpfReader(filer, XevtObject::kpfInFields(filer)), defaultStyleName_);
}

Gzad::ErrorStatus XevtSymbolData::kpfOutFields(GzDbKpfFiler* filer) const {
  assertReadEnabled();
  return Fields(KpfWriter(filer, XevtObject::kpfOutFields(filer)), defaultStyleName_);
}

Gzad::ErrorStatus XevtSymbolData::lqfInFields(GzDbLqfFiler* filer) {
  assertWriteEnabled(true, true);
  LqfReader reader(filer, XevtObject::lqfInFields(filer));
  reader.Level(L"XevtSymbolData", kVersion);
  reader.Field(defaultStyleName_);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolData::lqfOutFields(GzDbLqfFiler* filer) const { return NoLqfData(filer); }
