#include "XeVTCore/XEVTString.h"

#include <utility>

#include "Tessary/GzDbFiler.h"

XEVTString::XEVTString(std::wstring text) {
  if (!text.empty()) text_ = std::make_shared<const std::wstring>(std::move(text));
}

Gzad::ErrorStatus XEVTString::kpfInFields(GzDbKpfFiler* filer) {
  std::wstring text;
  filer->read(text);
  if (filer->filerStatus() == Gzad::eOk) *this = std::move(text);
  return filer->filerStatus();
}

Gzad::ErrorStatus XEVTString::kpfOutFields(GzDbKpfFiler* filer) const {
  filer->write(View());
  return filer->filerStatus();
}
