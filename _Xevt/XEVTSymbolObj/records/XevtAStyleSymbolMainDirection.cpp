#include "XEVTSymbolObj/records/XevtAStyleSymbolMainDirection.h"

#include "EkCommon/KpfFields.h"
#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

constexpr std::int32_t kVersion = 1;

Gzad::ErrorStatus Fields(auto filer, auto& record) {
  filer.Version(kVersion);
  filer.Field(record.endingKind, record.size);
  return filer.Status();
}

}  // namespace

bool XevtAStyleSymbolMainDirection::GetValue(std::int32_t parameter, double& value, int /*index*/) {
  if (parameter == XevtPar::kSize) value = size;
  return parameter == XevtPar::kSize;
}

bool XevtAStyleSymbolMainDirection::GetValue(std::int32_t parameter, std::int32_t& value, int index) {
  if (parameter != XevtPar::kEndingKind) return XevtALineStyle::GetValue(parameter, value, index);
  value = endingKind;
  return true;
}

bool XevtAStyleSymbolMainDirection::SetValue(std::int32_t parameter, double value, int /*index*/) {
  if (parameter == XevtPar::kSize) size = value;
  return parameter == XevtPar::kSize;
}

bool XevtAStyleSymbolMainDirection::SetValue(std::int32_t parameter, std::int32_t value, int index) {
  if (parameter != XevtPar::kEndingKind) return XevtALineStyle::SetValue(parameter, value, index);
  endingKind = value;
  return true;
}

Gzad::ErrorStatus XevtAStyleSymbolMainDirection::kpfInFields(GzDbKpfFiler* filer) {
  return Fields(KpfReader(filer, XevtALineStyle::kpfInFields(filer)), *this);
}

Gzad::ErrorStatus XevtAStyleSymbolMainDirection::kpfOutFields(GzDbKpfFiler* filer) const {
  return Fields(KpfWriter(filer, XevtALineStyle::kpfOutFields(filer)), *this);
}
