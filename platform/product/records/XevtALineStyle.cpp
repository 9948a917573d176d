#include "XeVTRoot/XevtALineStyle.h"

#include "EkCommon/KpfFields.h"
#include "platform/product/records/Parameter.h"

using stand_in::AssignIf;

namespace {

Gzad::ErrorStatus Fields(auto filer, auto& style) {
  filer.Version(std::int32_t{1});
  filer.HardPointer(style.linetype);
  filer.Field(style.colourIndex, style.lineWeight);
  return filer.Status();
}

}  // namespace

bool XevtALineStyle::GetValue(std::int32_t parameter, GzDbObjectId& value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kLinetype, value, style_.linetype);
}

bool XevtALineStyle::GetValue(std::int32_t parameter, std::int32_t& value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kColour, value, style_.colourIndex) ||
         AssignIf(parameter, XevtPar::kLineWeight, value, style_.lineWeight);
}

bool XevtALineStyle::SetValue(std::int32_t parameter, GzDbObjectId value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kLinetype, style_.linetype, value);
}

bool XevtALineStyle::SetValue(std::int32_t parameter, std::int32_t value, int /*index*/) {
  return AssignIf(parameter, XevtPar::kColour, style_.colourIndex, value) ||
         AssignIf(parameter, XevtPar::kLineWeight, style_.lineWeight, value);
}

Gzad::ErrorStatus XevtALineStyle::kpfInFields(GzDbKpfFiler* filer) { return Fields(KpfReader(filer), style_); }
Gzad::ErrorStatus XevtALineStyle::kpfOutFields(GzDbKpfFiler* filer) const { return Fields(KpfWriter(filer), style_); }
Gzad::ErrorStatus XevtALineStyle::lqfInFields(GzDbLqfFiler* /*filer*/) { return Gzad::eUnsupported; }
Gzad::ErrorStatus XevtALineStyle::lqfOutFields(GzDbLqfFiler* /*filer*/) const { return Gzad::eUnsupported; }
const wchar_t* XevtALineStyle::GetLqfName() const { return L"XEVT_LINE_STYLE"; }
